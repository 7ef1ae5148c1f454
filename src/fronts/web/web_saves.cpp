#include "fronts/web/web_saves.h"

#include <emscripten.h>
#include <sys/stat.h>

#include "rules/world/save_file.h"

namespace tolvarin {
namespace {

ino_t InodeOf(const std::string& file) {
  struct stat info {};
  return !file.empty() && ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

}  // namespace

void WebSaves::mount() {
  EM_ASM(
      {
        const dir = UTF8ToString($0);
        FS.mkdir(dir);
        FS.mount(IDBFS, {}, dir);
        // Storage that refuses at once answers before main has made the front:
        // the page hears of it after main, as it does of storage that answers.
        FS.syncfs(
            true, function(error) {
              setTimeout(
                  function() { Module.page.savesReady(error ? String(error) : ""); }, 0);
            });
      },
      kWebSaveDir);
}

void WebSaves::keep() {
  EM_ASM({ Module.page.keepSaves(); });
}

void WebSaves::watch(const std::string& saveName) {
  file_ = saveName.empty() ? std::string() : SaveFilePath(kWebSaveDir, saveName).string();
  lastInode_ = InodeOf(file_);
}

void WebSaves::keepIfChanged() {
  if (file_.empty()) return;
  const ino_t inode = InodeOf(file_);
  // Zero means no file or a failed stat, and the last inode stays: readings of 7, 0 and 9 after a
  // start at 7 keep once, at 9.
  if (inode == 0 || inode == lastInode_) return;
  lastInode_ = inode;
  keep();
}

}  // namespace tolvarin
