/*
 * Links GTK's boxes to SDL: one function checks SDL's video driver before it asks for GTK, the
 * other turns SDL's window into an owner for the boxes.
 */
#include "fronts/gtk/sdl_owner.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <string_view>

#include "fronts/gtk/gtk_session.h"

namespace tolvarin {

bool GtkServesSdl() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string_view name(driver);
  return (name == "x11" || name == "wayland") && GtkReady();
}

BoxOwner BoxOwnerOf(SDL_Window* window) {
  BoxOwner owner;
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo reads this version field, so it must be filled in first.
  SDL_VERSION(&info.version);
  if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
    owner.x11Window = static_cast<unsigned long>(info.info.x11.window);
#else
  (void)window;
#endif
  return owner;
}

}  // namespace tolvarin
