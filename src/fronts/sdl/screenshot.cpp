#include "fronts/sdl/screenshot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <glib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tolvarin {

namespace {

// The same folder written either way ("/home/ana/" and "/home/ana").
bool SameFolder(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  const auto normal = [](const std::string& path) {
    fs::path p = fs::path(path).lexically_normal();
    return p.has_filename() ? p : p.parent_path();
  };
  return normal(a) == normal(b);
}

// The desktop's own pictures folder, from user-dirs.dirs; empty when it has
// none. xdg-user-dirs writes the home folder itself for a folder turned off.
std::string DesktopPicturesFolder() {
  const char* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
  if (!pictures || pictures[0] != '/') return {};
  // Without a home of its own GLib reads user-dirs.dirs relative to wherever we run.
  const char* home = g_get_home_dir();
  if (!home || home[0] != '/' || SameFolder(pictures, home)) return {};
  return pictures;
}

}  // namespace

std::string ScreenshotFolder() {
  if (const std::string desktop = DesktopPicturesFolder(); !desktop.empty()) return desktop + "/tolvarin";
  const char* pictures = std::getenv("XDG_PICTURES_DIR");
  if (pictures && pictures[0] == '/') return std::string(pictures) + "/tolvarin";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::string(home) + "/Pictures/tolvarin";
  return {};
}

std::string ScreenshotFileName(const std::tm& t) {
  char name[64];
  std::snprintf(name, sizeof name, "tolvarin-%04d-%02d-%02d-%02d-%02d-%02d.png", t.tm_year + 1900,
                t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return name;
}

std::string SaveScreenshot(const Surface& frame, const std::string& folder, std::time_t now,
                           std::string& error) {
  namespace fs = std::filesystem;
  if (!frame.valid()) {
    error = "nothing has been shown yet";
    return {};
  }
  if (folder.empty()) {
    error = "there is no pictures folder (HOME is not set)";
    return {};
  }
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = folder + ": " + ec.message();
    return {};
  }
  std::tm local{};
  localtime_r(&now, &local);
  const std::string base = ScreenshotFileName(local);
  const std::string stem = base.substr(0, base.size() - 4);
  std::string path = folder + "/" + base;
  for (int n = 2; fs::exists(path, ec); ++n) path = folder + "/" + stem + "-" + std::to_string(n) + ".png";
  // A Surface's pixels are 0x00RRGGBB, which SDL calls RGB888.
  SDL_Surface* picture =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(frame.pixels.data()), frame.width,
                                         frame.height, 32, frame.width * 4, SDL_PIXELFORMAT_RGB888);
  if (!picture) {
    error = SDL_GetError();
    return {};
  }
  const bool written = IMG_SavePNG(picture, path.c_str()) == 0;
  SDL_FreeSurface(picture);
  if (!written) {
    error = path + ": " + IMG_GetError();
    std::remove(path.c_str());
    return {};
  }
  return path;
}

}  // namespace tolvarin
