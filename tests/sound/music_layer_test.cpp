// The game-facing music and sound calls against a platform that records them:
// what switching the music off holds back and what it lets through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "rules/sound/music.h"
#include "support/recording_platform.h"

namespace tolvarin {
namespace {

// Records the sound calls too, in the same list as the music.
class SoundRecordingPlatform : public testing::RecordingPlatform {
 public:
  void soundInit() override { music.push_back("sound init"); }
  void soundLoad(const std::string& path, int slot) override {
    music.push_back("sound load " + path + " " + std::to_string(slot));
  }
  void soundPlay(int slot, int flags, int volume, int frequency, int pan) override {
    music.push_back("sound play " + std::to_string(slot) + " " + std::to_string(flags) + " " +
                    std::to_string(volume) + " " + std::to_string(frequency) + " " + std::to_string(pan));
  }
};

using Calls = std::vector<std::string>;

// Start-up, an area change, an explosion, a volume key and the end of the game.
Calls PlayAGame(bool musicOff) {
  SoundRecordingPlatform platform;
  Game game(platform);
  game.paths.dataDir = "/d";
  game.MusicOff = musicOff;
  InitMusic(game, DataFile(game, "adventure.mid"));
  SetMusicVolume(game, 60);
  InitSound(game);
  StopMusic(game);
  LoadMusic(game, DataFile(game, "blizz.mid"));
  SetMusicRepeats(game, -1);
  PlayMusic(game);
  LoadSound(game, DataFile(game, "exposion.wav"), 0);
  PlaySound(game, 0, 0, -1000, 25000, -830);
  SetMusicVolume(game, 90);
  StopMusic(game);
  CloseMusic(game);
  return platform.music;
}

TEST(MusicLayer, MusicOffHoldsBackOnlyStartingAndStopping) {
  const Calls on = {"volume 0",
                    "load /d/adventure.mid",
                    "volume -480",
                    "sound init",
                    "stop",
                    "load /d/blizz.mid",
                    "repeats -1",
                    "play",
                    "sound load /d/exposion.wav 0",
                    "sound play 0 0 -1000 25000 -830",
                    "volume 780",
                    "stop",
                    "close"};
  EXPECT_EQ(PlayAGame(false), on);
  Calls off;
  for (const std::string& call : on)
    if (call != "play" && call != "stop") off.push_back(call);
  EXPECT_EQ(PlayAGame(true), off);
}

TEST(MusicLayer, VolumeKeysGiveHundredthsOfADecibel) {
  SoundRecordingPlatform platform;
  Game game(platform);
  game.MusicOff = true;  // the volume changes all the same
  const int values[] = {0, 20, 30, 40, 50, 60, 70, 80, 90};
  for (const int v : values) SetMusicVolume(game, v);
  EXPECT_EQ(platform.music, (Calls{"volume -3000", "volume -2160", "volume -1740", "volume -1320",
                                   "volume -900", "volume -480", "volume -60", "volume 360", "volume 780"}));
}

}  // namespace
}  // namespace tolvarin
