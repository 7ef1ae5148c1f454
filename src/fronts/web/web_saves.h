#pragma once
// The save folder in the browser's storage: IndexedDB under the page's file
// system at /saves. The game writes its saves there as on the desktop (a new
// file renamed over the old one); each finished save is then copied to the
// browser's storage in one IndexedDB transaction, so what is kept is always a
// whole save, the new one or the old.
#include <sys/types.h>

#include <string>

namespace tolvarin {

inline constexpr const char* kWebSaveDir = "/saves";

class WebSaves {
 public:
  // Mounts the folder and reads back what the browser kept; the page is told
  // (Module.page.savesReady) when that is done, and only then may the game
  // look for a save.
  static void mount();

  // The game's save file, as it is when the game starts.
  void watch(const std::string& saveName);
  // Keeps the watched save once it has been written anew: cheap enough to ask
  // after every frame of the page.
  void keepIfChanged();
  // Copies the folder to the browser's storage now (after a save the player
  // loaded into the page).
  static void keep();

 private:
  // A save is written to a new file and renamed over the old, so its file
  // changes identity each time.
  ino_t lastInode_ = 0;
  std::string file_;
};

}  // namespace tolvarin
