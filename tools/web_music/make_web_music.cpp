// The game's pieces for the browser, which has no synthesiser: each MIDI piece of
// the data folder rendered through FluidSynth into an Ogg Vorbis file of the same
// name. A repeated piece carries the mixer's loop tags (LOOPSTART, LOOPLENGTH in
// samples), so that every repeat is exactly one piece long and joins without a gap.
// Usage: tolvarin-web-music <data folder> <output folder> <Vorbis quality> <soundfont>
//          [--once] <piece.mid> [[--once] <piece.mid>]...
//   --once  the next piece is played once: it keeps its ring-out and loops nowhere
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "web_music/loop_render.h"
#include "web_music/midi_timing.h"
#include "web_music/ogg_writer.h"

namespace fs = std::filesystem;
using namespace tolvarin::web_music;

namespace {

// Vorbis's ringing at low bit rates takes a peak this close to full scale over it.
constexpr float kHighestPeak = 0.9f;

bool MakePiece(const fs::path& midiPath, const fs::path& oggPath, bool once, float quality,
               const std::string& soundFont) {
  std::ifstream in(midiPath, std::ios::binary);
  const std::vector<std::uint8_t> midi((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
  std::string error;
  const std::optional<double> seconds = MidiEndSeconds(midi, error);
  std::optional<Rendering> rendering;
  if (seconds)
    rendering = RenderPiece(midi, soundFont, static_cast<std::size_t>(std::llround(*seconds * kRate)), error);
  if (!rendering) {
    std::fprintf(stderr, "tolvarin-web-music: %s: %s\n", midiPath.c_str(), error.c_str());
    return false;
  }
  const std::optional<Layout> layout = once ? PlayedOnce(*rendering) : Repeated(*rendering);
  if (!layout) {
    std::fprintf(stderr, "tolvarin-web-music: %s rings on longer than it lasts; it cannot repeat\n",
                 midiPath.c_str());
    return false;
  }
  if (layout->peak > kHighestPeak) {
    std::fprintf(stderr, "tolvarin-web-music: %s peaks at %.3f of full scale and would clip\n",
                 midiPath.c_str(), layout->peak);
    return false;
  }
  VorbisTags tags;
  if (layout->loopFrames > 0) {
    tags.emplace_back("LOOPSTART", std::to_string(layout->loopStart));
    tags.emplace_back("LOOPLENGTH", std::to_string(layout->loopFrames));
  }
  if (!WriteOggVorbis(oggPath.string(), layout->samples, kRate, quality, tags, error)) {
    std::fprintf(stderr, "tolvarin-web-music: %s\n", error.c_str());
    return false;
  }
  std::printf("%-13s %6.2f s, rings %.1f s on, %s, peak %5.1f dBFS, %6.1f kB\n", oggPath.filename().c_str(),
              *seconds, static_cast<double>(rendering->tailFrames) / kRate, once ? "once" : "repeated",
              20 * std::log10(std::max(layout->peak, 1e-9f)),
              static_cast<double>(fs::file_size(oggPath)) / 1000);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr,
                 "usage: tolvarin-web-music <data folder> <output folder> <Vorbis quality> <soundfont> "
                 "[--once] <piece.mid>...\n");
    return 2;
  }
  const fs::path data = argv[1], out = argv[2];
  const float quality = std::strtof(argv[3], nullptr);
  const std::string soundFont = argv[4];
  std::error_code made;
  fs::create_directories(out, made);
  bool ok = true, once = false;
  for (int i = 5; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--once") {
      once = true;
      continue;
    }
    ok = MakePiece(data / arg, out / fs::path(arg).replace_extension(".ogg"), once, quality, soundFont) && ok;
    once = false;
  }
  return ok ? 0 : 1;
}
