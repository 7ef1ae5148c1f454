#pragma once
// Music and sound effects through SDL_mixer: MIDI pieces played by FluidSynth with
// a General MIDI soundfont, WAV effects in three slots (mixer channels 0 to 2) and
// the platform's beep, a short tone on a fourth channel. The device opens on first
// use; without one every call plays nothing and the game goes on silently.
#include <SDL2/SDL_audio.h>

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace tolvarin {

class SdlMixer {
 public:
  static constexpr int kSlots = 3;
  static constexpr int kBeepChannel = 3;

  SdlMixer() = default;
  ~SdlMixer();
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  // Opens the device the first time it is asked; false when there is none (said
  // once on standard error).
  bool ready();

  // Where a piece that cannot be played is told of (standard error until set).
  void setProblemReporter(std::function<void(std::string_view)> report) { report_ = std::move(report); }

  // One piece at a time; volumes in hundredths of a decibel. A MIDI file whose
  // outline is broken plays nothing, and is told of once.
  void musicLoad(const std::string& path);
  void musicSetRepeats(int repeats);
  void musicPlay();
  void musicStop();
  void musicClose();
  void musicSetVolume(int centibels);
  bool musicPlaying() const;
  // Seconds into the file of the piece playing; negative when none is or the
  // decoder cannot tell.
  double musicPosition() const;

  // Loading a slot cuts what it was playing. Volume in hundredths of a decibel,
  // frequency in samples per second (0: the file's own), pan -10000..10000.
  void soundLoad(const std::string& path, int slot);
  void soundPlay(int slot, int flags, int volume, int frequency, int pan);
  bool slotPlaying(int slot) const;

  // A short soft tone; false when there is no device to play it on.
  bool beep();
  bool beepPlaying() const;

 private:
  struct Slot {
    std::vector<uint8_t> samples;  // as read from the file
    SDL_AudioFormat format = 0;
    int channels = 0;
    int rate = 0;
    // The samples in the device's format as played at playRate.
    std::vector<uint8_t> converted;
    Mix_Chunk* chunk = nullptr;
    int playRate = 0;
  };
  enum class DeviceState { Unopened, Open, Failed };

  void closeDevice();
  void releaseSlot(Slot& slot, int channel);
  void releasePiece();
  // The slot's samples as a chunk at the rate given; false when they cannot be converted.
  bool prepare(Slot& slot, int rate);
  void makeBeep();

  DeviceState state_ = DeviceState::Unopened;
  bool audioStarted_ = false;
  bool mixerStarted_ = false;
  bool mixerOpen_ = false;
  int deviceRate_ = 0;
  SDL_AudioFormat deviceFormat_ = 0;
  int deviceChannels_ = 0;

  _Mix_Music* piece_ = nullptr;
  std::string piecePath_;
  int playCount_ = 1;
  int musicVolume_ = 0;
  bool musicClosed_ = false;
  std::set<std::string> refusedPieces_;  // told of already
  std::function<void(std::string_view)> report_;

  std::array<Slot, kSlots> slots_;
  std::vector<uint8_t> beepSamples_;
  Mix_Chunk* beepChunk_ = nullptr;
};

}  // namespace tolvarin
