/*
 * Encodes interleaved stereo floats to Vorbis and writes the Ogg pages to disk as they fill.
 * Samples pass through one Encoder in fixed steps: buffer, analysis block, packet, stream, page.
 * The three header packets must enter the stream before the first audio packet. The loop ends on
 * the page that carries the end-of-stream mark, not on the last sample, because the encoder still
 * holds audio at that point.
 */
#include "web_music/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <memory>

namespace tolvarin::web_music {
namespace {

constexpr int kChannels = 2;
constexpr int kBlockFrames = 4096;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// libvorbis's state, cleared in the order it was made.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // The destructor may clear dsp, block and stream only once they are initialised; a refused rate
  // or quality returns before that, with their memory still indeterminate.
  bool dspReady = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  // block points to dsp and dsp to info, so info goes last.
  ~Encoder() {
    if (dspReady) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  // A copy's dsp would still point to the first object's info, and both destructors would free the
  // same memory.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
};

bool WritePage(std::FILE* out, const ogg_page& page) {
  return std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), out) ==
             static_cast<std::size_t>(page.header_len) &&
         std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), out) ==
             static_cast<std::size_t>(page.body_len);
}

}  // namespace

bool WriteOggVorbis(const std::string& path, const std::vector<float>& samples, int rate, float quality,
                    const VorbisTags& tags, std::string& error) {
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, kChannels, rate, quality) != 0) {
    error = "Vorbis cannot encode at that rate and quality";
    return false;
  }
  vorbis_comment_add_tag(&e.comment, "ENCODER", "tolvarin-web-music");
  for (const auto& [name, value] : tags) vorbis_comment_add_tag(&e.comment, name.c_str(), value.c_str());
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  // A fixed serial number: the same samples make the same file.
  ogg_stream_init(&e.stream, 1);
  e.dspReady = true;

  // Opening truncates the file, so it waits until the encoder has accepted the settings: a refused
  // rate leaves an existing file untouched.
  const std::unique_ptr<std::FILE, FileCloser> out(std::fopen(path.c_str(), "wb"));
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  bool written = true;
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&e.stream, &header);
  ogg_stream_packetin(&e.stream, &commentHeader);
  ogg_stream_packetin(&e.stream, &codeHeader);
  ogg_page page;
  // The headers on pages of their own, as decoders expect.
  while (ogg_stream_flush(&e.stream, &page) != 0) written = written && WritePage(out.get(), page);

  // An odd last sample is dropped: 7 samples make 3 frames.
  const std::size_t frames = samples.size() / kChannels;
  std::size_t at = 0;
  bool ended = false;
  while (!ended) {
    // 10000 frames go in as 4096, 4096 and 1808; the next count is 0 and marks the end.
    const std::size_t count = std::min<std::size_t>(kBlockFrames, frames - at);
    if (count == 0) {
      vorbis_analysis_wrote(&e.dsp, 0);  // the end of the stream
    } else {
      float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(count));
      for (std::size_t i = 0; i < count; ++i) {
        buffer[0][i] = samples[2 * (at + i)];
        buffer[1][i] = samples[2 * (at + i) + 1];
      }
      vorbis_analysis_wrote(&e.dsp, static_cast<int>(count));
      at += count;
    }
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
      vorbis_analysis(&e.block, nullptr);
      vorbis_bitrate_addblock(&e.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
        ogg_stream_packetin(&e.stream, &packet);
        while (ogg_stream_pageout(&e.stream, &page) != 0) {
          written = written && WritePage(out.get(), page);
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
  }
  // Output is buffered, so a full disk may show only at this flush.
  if (!written || std::fflush(out.get()) != 0) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace tolvarin::web_music
