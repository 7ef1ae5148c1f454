#include "fronts/sdl_common/sdl_mixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "platform/media/midi_file_check.h"
#include "platform/media/regular_file.h"
#include "rules/sound/mixer_math.h"

namespace tolvarin {
namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kDeviceChunkBytes = 1024;
constexpr int kMixerChannels = SdlMixer::kSlots + 1;  // the slots and the beep
constexpr int kLoopingFlag = 1;                       // play flags: repeat until stopped
// The game's pieces and effects are well under 1 MB each.
constexpr std::size_t kMaxAudioFileBytes = 64 * 1024 * 1024;

// Debian's General MIDI font (timgm6mb-soundfont) first; the larger fonts the
// same folder may hold will do as well.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

// The beep: a soft 880 Hz tone, faded in and out so it does not click.
constexpr double kBeepHz = 880.0;
constexpr int kBeepMs = 120;
constexpr int kBeepFadeMs = 15;
constexpr double kBeepLevel = 0.3;

bool FileExists(const char* path) {
  if (FILE* f = std::fopen(path, "rb")) {
    std::fclose(f);
    return true;
  }
  return false;
}

// FluidSynth reads its font from what the mixer is told in code; the variable
// alone is not looked at, so a font the player named there is passed on.
void ChooseSoundFont() {
  if (const char* named = std::getenv("SDL_SOUNDFONTS"); named && *named) {
    Mix_SetSoundFonts(named);
    return;
  }
  for (const char* path : kSoundFonts) {
    if (FileExists(path)) {
      Mix_SetSoundFonts(path);
      return;
    }
  }
}

// Converts whole frames of samples to the device's format and rate at once
// (an audio stream would drop the last frames).
bool Convert(const std::vector<uint8_t>& in, SDL_AudioFormat format, int channels, int rate,
             SDL_AudioFormat toFormat, int toChannels, int toRate, std::vector<uint8_t>& out) {
  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, toFormat,
                                      static_cast<Uint8>(toChannels), toRate);
  if (built < 0) return false;
  const std::size_t frame = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  if (frame == 0) return false;
  const std::size_t len = in.size() - in.size() % frame;
  if (built == 0) {
    out.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(len));
    return true;
  }
  if (len > static_cast<std::size_t>(INT_MAX / cvt.len_mult)) return false;
  out.assign(len * static_cast<std::size_t>(cvt.len_mult), 0);
  std::memcpy(out.data(), in.data(), len);
  cvt.buf = out.data();
  cvt.len = static_cast<int>(len);
  if (SDL_ConvertAudio(&cvt) != 0) return false;
  const std::size_t toFrame = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(toFormat) / 8) * toChannels;
  const std::size_t got = static_cast<std::size_t>(cvt.len_cvt);
  out.resize(got - got % toFrame);
  return true;
}

}  // namespace

SdlMixer::~SdlMixer() {
  closeDevice();
}

bool SdlMixer::ready() {
  if (state_ == DeviceState::Open) return true;
  if (state_ == DeviceState::Failed) return false;
  state_ = DeviceState::Failed;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "tolvarin: no sound device (%s); the game plays silently\n", SDL_GetError());
    return false;
  }
  audioStarted_ = true;
  // Without MIDI support the pieces fail to load and play nothing; the effects still play.
  Mix_Init(MIX_INIT_MID);
  mixerStarted_ = true;
  ChooseSoundFont();
  if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kDeviceChunkBytes) != 0) {
    std::fprintf(stderr, "tolvarin: no sound device (%s); the game plays silently\n", Mix_GetError());
    closeDevice();
    state_ = DeviceState::Failed;
    return false;
  }
  mixerOpen_ = true;
  Uint16 format = 0;
  if (Mix_QuerySpec(&deviceRate_, &format, &deviceChannels_) == 0) {
    closeDevice();
    state_ = DeviceState::Failed;
    return false;
  }
  deviceFormat_ = format;
  Mix_AllocateChannels(kMixerChannels);
  // Only ever played on by number: keep the mixer from choosing them by itself.
  Mix_ReserveChannels(kMixerChannels);
  Mix_VolumeMusic(MusicMixerVolume(musicVolume_));
  state_ = DeviceState::Open;
  makeBeep();
  return true;
}

void SdlMixer::closeDevice() {
  if (mixerOpen_) Mix_HaltChannel(-1);
  for (int i = 0; i < kSlots; ++i) releaseSlot(slots_[i], i);
  if (beepChunk_) Mix_FreeChunk(beepChunk_);
  beepChunk_ = nullptr;
  beepSamples_.clear();
  releasePiece();
  if (mixerOpen_) Mix_CloseAudio();
  mixerOpen_ = false;
  if (mixerStarted_) Mix_Quit();
  mixerStarted_ = false;
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioStarted_ = false;
  state_ = DeviceState::Unopened;
}

void SdlMixer::releasePiece() {
  if (piece_) {
    Mix_HaltMusic();
    Mix_FreeMusic(piece_);
  }
  piece_ = nullptr;
  piecePath_.clear();
}

void SdlMixer::musicLoad(const std::string& path) {
  if (musicClosed_ || !ready()) return;
  // A piece loaded anew plays once until it is told otherwise.
  playCount_ = kPlayOnce;
  if (piece_ && path == piecePath_) {
    // The same file again (every world load after a lost try): loading it
    // would only read the soundfont once more.
    Mix_HaltMusic();
    return;
  }
  releasePiece();
  if (refusedPieces_.contains(path)) return;
  // A FIFO or a device would hold the game inside the loader.
  std::string bytes;
  if (!ReadRegularFile(path, kMaxAudioFileBytes, bytes).empty()) return;
  if (LooksLikeMidi(path, bytes)) {
    if (const std::string problem = MidiFileProblem(bytes); !problem.empty()) {
      refusedPieces_.insert(path);
      const std::string message = path + ": " + problem + "; the game plays on without this music";
      if (report_)
        report_(message);
      else
        std::fprintf(stderr, "tolvarin: %s\n", message.c_str());
      return;
    }
  }
  piece_ = Mix_LoadMUS(path.c_str());
  if (piece_) piecePath_ = path;
}

void SdlMixer::musicSetRepeats(int repeats) {
  playCount_ = MusicPlayCount(repeats);
}

void SdlMixer::musicPlay() {
  if (musicClosed_ || !piece_) return;
  Mix_PlayMusic(piece_, playCount_);
}

void SdlMixer::musicStop() {
  if (state_ == DeviceState::Open) Mix_HaltMusic();
}

void SdlMixer::musicClose() {
  if (state_ == DeviceState::Open) releasePiece();
  musicClosed_ = true;
}

void SdlMixer::musicSetVolume(int centibels) {
  musicVolume_ = centibels;
  if (ready()) Mix_VolumeMusic(MusicMixerVolume(centibels));
}

bool SdlMixer::musicPlaying() const {
  return state_ == DeviceState::Open && Mix_PlayingMusic() != 0;
}

double SdlMixer::musicPosition() const {
  if (!musicPlaying() || !piece_) return -1;
  return Mix_GetMusicPosition(piece_);
}

void SdlMixer::releaseSlot(Slot& slot, int channel) {
  if (slot.chunk) {
    Mix_HaltChannel(channel);
    Mix_FreeChunk(slot.chunk);
  }
  slot = Slot{};
}

void SdlMixer::soundLoad(const std::string& path, int slot) {
  if (slot < 0 || slot >= kSlots || !ready()) return;
  Slot& s = slots_[slot];
  // What the slot held goes, and with it a sound still playing there.
  releaseSlot(s, slot);
  SDL_AudioSpec fileFormat;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (!RegularFileProblem(path, kMaxAudioFileBytes).empty()) return;
  if (!SDL_LoadWAV(path.c_str(), &fileFormat, &samples, &length)) return;
  s.samples.assign(samples, samples + length);
  SDL_FreeWAV(samples);
  s.format = fileFormat.format;
  s.channels = fileFormat.channels;
  s.rate = fileFormat.freq;
}

bool SdlMixer::prepare(Slot& slot, int rate) {
  if (slot.chunk && slot.playRate == rate) return true;
  if (slot.chunk) Mix_FreeChunk(slot.chunk);
  slot.chunk = nullptr;
  slot.playRate = 0;
  // Samples taken as if recorded at the rate asked for, then brought to the
  // device's rate: a higher rate plays the sound shorter and higher.
  if (!Convert(slot.samples, slot.format, slot.channels, rate, deviceFormat_, deviceChannels_, deviceRate_,
               slot.converted) ||
      slot.converted.empty())
    return false;
  slot.chunk = Mix_QuickLoad_RAW(slot.converted.data(), static_cast<Uint32>(slot.converted.size()));
  if (slot.chunk) slot.playRate = rate;
  return slot.chunk != nullptr;
}

void SdlMixer::soundPlay(int slot, int flags, int volume, int frequency, int pan) {
  if (slot < 0 || slot >= kSlots || state_ != DeviceState::Open) return;
  Slot& s = slots_[slot];
  if (s.samples.empty() || !prepare(s, EffectRate(frequency, s.rate))) return;
  const PanBytes sides = MixerPan(pan);
  Mix_SetPanning(slot, sides.left, sides.right);
  Mix_Volume(slot, MixerVolume(volume));
  Mix_PlayChannel(slot, s.chunk, (flags & kLoopingFlag) ? -1 : 0);
}

bool SdlMixer::slotPlaying(int slot) const {
  return state_ == DeviceState::Open && slot >= 0 && slot < kSlots && Mix_Playing(slot) != 0;
}

bool SdlMixer::beepPlaying() const {
  return state_ == DeviceState::Open && Mix_Playing(kBeepChannel) != 0;
}

void SdlMixer::makeBeep() {
  const int frames = kDeviceRate * kBeepMs / 1000;
  const int fade = kDeviceRate * kBeepFadeMs / 1000;
  std::vector<uint8_t> tone(static_cast<std::size_t>(frames) * sizeof(Sint16));
  for (int i = 0; i < frames; ++i) {
    const double edge =
        std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(frames - 1 - i) / fade});
    const double wave = std::sin(2.0 * std::numbers::pi * kBeepHz * i / kDeviceRate);
    const auto sample = static_cast<Sint16>(std::lround(32767.0 * kBeepLevel * edge * wave));
    std::memcpy(&tone[static_cast<std::size_t>(i) * sizeof sample], &sample, sizeof sample);
  }
  if (!Convert(tone, AUDIO_S16SYS, 1, kDeviceRate, deviceFormat_, deviceChannels_, deviceRate_, beepSamples_))
    return;
  beepChunk_ = Mix_QuickLoad_RAW(beepSamples_.data(), static_cast<Uint32>(beepSamples_.size()));
}

bool SdlMixer::beep() {
  if (!ready() || !beepChunk_) return false;
  Mix_Volume(kBeepChannel, MIX_MAX_VOLUME);
  return Mix_PlayChannel(kBeepChannel, beepChunk_, 0) == kBeepChannel;
}

}  // namespace tolvarin
