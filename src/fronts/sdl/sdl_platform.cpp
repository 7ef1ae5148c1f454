#include "fronts/sdl/sdl_platform.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>
#include <thread>

#include "fronts/gtk/gtk_boxes.h"
#include "fronts/gtk/sdl_owner.h"
#include "fronts/headless/headless_platform.h"
#include "fronts/sdl/pixel_scaler.h"
#include "fronts/sdl/problem_log.h"
#include "fronts/sdl/renderer_choice.h"
#include "fronts/sdl/screenshot.h"
#include "fronts/sdl/sdl_keys.h"
#include "fronts/sdl/text_input.h"
#include "fronts/sdl/window_scaler.h"
#include "platform/media/bitmap_file.h"
#include "platform/media/gamma_lookup.h"
#include "platform/media/text_renderer.h"
#include "state/game_over.h"
#include "state/latin1.h"

namespace tolvarin {
namespace {

constexpr int kFrameW = 640;
constexpr int kFrameH = 480;
constexpr int kWindowFactor = 2;
// Events the game has not taken yet are kept up to this many; beyond it new
// input is dropped rather than let the queue grow without end.
constexpr std::size_t kMaxQueuedEvents = 256;

bool IsEnter(SDL_Keycode key) {
  return key == SDLK_RETURN || key == SDLK_KP_ENTER;
}

Uint32 IconFlag(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Exclamation:
      return SDL_MESSAGEBOX_WARNING;
    case MessageIcon::Error:
      return SDL_MESSAGEBOX_ERROR;
    default:
      return SDL_MESSAGEBOX_INFORMATION;
  }
}

// A renderer whose drawing the processor does: OpenGL on a software rasteriser.
bool DrawnInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (std::string_view(info.name).rfind("opengl", 0) != 0) return false;
  // The renderer's context is current: ask it who draws.
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name && IsSoftwareGl(reinterpret_cast<const char*>(name));
}

}  // namespace

SdlPlatform::SdlPlatform(const SdlOptions& options) : options_(options), fullScreen_(!options.windowed) {
  setBindings(Bindings::Defaults());
}

void SdlPlatform::setBindings(const Bindings& bindings) {
  input_ =
      InputMap::From(bindings, [](std::string_view name) { return static_cast<int>(KeycodeNamed(name)); });
}

void SdlPlatform::setInputSources(std::function<bool(int key)> keyDown, std::function<PadSnapshot()> pad) {
  keyDownSource_ = std::move(keyDown);
  padSource_ = std::move(pad);
}

PadSnapshot SdlPlatform::padSnapshot() {
  return padSource_ ? padSource_() : pads_.snapshot();
}

bool SdlPlatform::windowSize(int& width, int& height) const {
  if (!window_ || fullScreen_) return false;
  SDL_GetWindowSize(window_, &width, &height);
  return width > 0 && height > 0;
}

std::string SdlPlatform::saveScreenshot() {
  const std::string folder = options_.screenshotDir.empty() ? ScreenshotFolder() : options_.screenshotDir;
  std::string error;
  const std::string path = SaveScreenshot(haveFrame_ ? shown_ : Surface(), folder, std::time(nullptr), error);
  if (path.empty()) std::fprintf(stderr, "tolvarin: no screenshot: %s\n", error.c_str());
  return path;
}

std::unique_ptr<SdlPlatform> SdlPlatform::Open(const SdlOptions& options, std::string& error) {
  std::unique_ptr<SdlPlatform> platform(new SdlPlatform(options));
  if (!platform->create(error)) return nullptr;
  return platform;
}

bool SdlPlatform::create(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  videoStarted_ = true;
  // Without a desktop SDL falls back to drivers that show nothing; a player would
  // face a game running where nobody can see it. Only a driver asked for by name
  // (tests) may be one of those.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    error = "no X11 or Wayland display is available";
    return false;
  }
  // The window opens at twice the frame, or smaller on a desktop too small for that.
  int factor = kWindowFactor;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
    factor = std::clamp(FitFrame(usable.w, usable.h).factor, 1, kWindowFactor);
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
  if (fullScreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // The player's own size, when the settings have one.
  const bool sized = options_.windowWidth > 0 && options_.windowHeight > 0;
  window_ = SDL_CreateWindow("Tolvarin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             sized ? options_.windowWidth : kFrameW * factor,
                             sized ? options_.windowHeight : kFrameH * factor, flags);
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kFrameW / 2, kFrameH / 2);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // No vsync: the game keeps its own 60 turns per second on any monitor. A
  // graphics card scales the frame; without one the frame is scaled here and
  // copied straight to the window, which costs a fraction of emulated OpenGL.
  // A renderer named in SDL_RENDER_DRIVER is used as asked.
  const bool driverNamed = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  renderer_ = SDL_CreateRenderer(window_, -1, driverNamed ? 0 : SDL_RENDERER_ACCELERATED);
  if (renderer_ && !driverNamed && DrawnInSoftware(renderer_)) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (renderer_) {
    if (!ensureTexture(kFrameW, kFrameH)) {
      error = SDL_GetError();
      return false;
    }
  } else {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window_)) {
      error = SDL_GetError();
      return false;
    }
  }
  SDL_StartTextInput();
  // Without controller support the keyboard still plays.
  pads_.start();
  return true;
}

SdlPlatform::~SdlPlatform() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int64_t SdlPlatform::nowUs() const {
  return static_cast<int64_t>(SDL_GetPerformanceCounter() * 1000000.0 / SDL_GetPerformanceFrequency());
}

bool SdlPlatform::ensureTexture(int width, int height) {
  if (texture_ && textureW_ == width && textureH_ == height) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  // 32-bit 0x00RRGGBB, exactly the layout of a Surface's pixels.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
  textureW_ = texture_ ? width : 0;
  textureH_ = texture_ ? height : 0;
  haveFrame_ = false;
  return texture_ != nullptr;
}

void SdlPlatform::toggleFullScreen() {
  if (!window_) return;
  fullScreen_ = !fullScreen_;
  toggled_ = true;
  SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_ShowCursor(fullScreen_ ? SDL_DISABLE : SDL_ENABLE);
  // Focus and minimising only matter in full screen; start that state afresh.
  focusLost_ = false;
  minimised_ = false;
  surfaceStale_ = true;
  redraw();
}

void SdlPlatform::queue(WindowEvent event) {
  if (!windowEnabled_ && event.type != WindowEventType::Paint && event.type != WindowEventType::Close) return;
  if (events_.size() >= kMaxQueuedEvents) return;
  events_.push_back(event);
}

void SdlPlatform::queuePress(const InputMap::Press& press) {
  for (const int c : press.chars) queue({WindowEventType::KeyPress, c});
  if (press.screenshot) saveScreenshot();
}

void SdlPlatform::forgetPadPresses() {
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERBUTTONUP);
  SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBUTTONUP);
  pads_.forgetPresses();
}

void SdlPlatform::handle(const SDL_Event& event) {
  // A controller's buttons type the commands their keys would.
  for (const PadInput pressed : pads_.handle(event)) queuePress(input_.padPressed(pressed));
  const Uint32 ourWindow = window_ ? SDL_GetWindowID(window_) : 0;
  switch (event.type) {
    case SDL_QUIT:
      // The game quits by its own rules (the final box shows); the queue's
      // limit never drops this one.
      if (!quitRequested_) events_.push_back({WindowEventType::Close, 0});
      quitRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.windowID != ourWindow) break;
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          focusLost_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focusLost_ = false;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimised_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          minimised_ = false;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          surfaceStale_ = true;
          redraw();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          surfaceStale_ = true;
          redraw();
          queue({WindowEventType::Paint, 0});
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      if (event.key.windowID != ourWindow) break;
      if (IsEnter(event.key.keysym.sym) && (event.key.keysym.mod & KMOD_ALT)) {
        if (!event.key.repeat) toggleFullScreen();
        dropText_ = false;
        break;
      }
      {
        // Keys typing their own letters come as text; rebound keys send their
        // commands here, and the text they type is dropped.
        InputMap::Press press = input_.keyPressed(event.key.keysym.sym);
        dropText_ = press.dropText;
        if (event.key.repeat) press.screenshot = false;
        queuePress(press);
      }
      // Enter stays a character alone, as the badge command expects.
      if (const int code = VirtualKeyForKeycode(event.key.keysym.sym);
          code != 0 && !IsEnter(event.key.keysym.sym))
        queue({WindowEventType::KeyDown, code});
      break;
    case SDL_TEXTINPUT:
      if (event.text.windowID != ourWindow) break;
      if (dropText_) {
        dropText_ = false;
        break;
      }
      for (const char c : Utf8ToLatin1(event.text.text))
        queue({WindowEventType::KeyPress, static_cast<unsigned char>(c)});
      break;
    case SDL_MOUSEBUTTONUP: {
      if (event.button.windowID != ourWindow) break;
      int w = 0, h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      if (event.button.x >= 0 && event.button.y >= 0 && event.button.x < w && event.button.y < h)
        queue({WindowEventType::Click, 0});
      break;
    }
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // The texture's pixels may be gone: upload the last frame again.
      if (texture_ && haveFrame_) {
        SDL_UpdateTexture(texture_, nullptr, shown_.pixels.data(), shown_.width * 4);
        redraw();
      }
      break;
    default:
      break;
  }
}

void SdlPlatform::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
}

bool SdlPlatform::isKeyHeld(int keyCode) {
  // Read the keyboard and the controllers as they are now, not as they were at
  // the last pump; the bindings say which keys and buttons count.
  if (!keyDownSource_ || !padSource_) SDL_PumpEvents();
  const auto keyboard = [](int key) {
    const SDL_Scancode scancode = SDL_GetScancodeFromKey(key);
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    return scancode > SDL_SCANCODE_UNKNOWN && scancode < count && state[scancode] != 0;
  };
  const PadSnapshot pad = padSource_ ? padSource_() : pads_.lastState();
  return keyDownSource_ ? input_.held(keyCode, keyDownSource_, pad) : input_.held(keyCode, keyboard, pad);
}

std::optional<WindowEvent> SdlPlatform::nextWindowEvent() {
  pumpEvents();
  if (events_.empty()) return std::nullopt;
  const WindowEvent event = events_.front();
  events_.pop_front();
  return event;
}

void SdlPlatform::turnBegins(int turn) {
  if (options_.turns && turn > *options_.turns) throw RunComplete{};
  pumpEvents();
}

void SdlPlatform::turnEnds(int) {
  pumpEvents();
}

void SdlPlatform::paceTurn() {
  const int64_t sleepUs = pacer_.beat(nowUs());
  if (sleepUs > 0) SDL_Delay(static_cast<Uint32>((sleepUs + 999) / 1000));
}

void SdlPlatform::paceFrame() {
  // Every frame waits for a refresh of its own, an unchanged one too: a flip
  // would, and the still steps of a scroll count in its time.
  if (const int64_t waitUs = presentPacer_.beat(nowUs()); waitUs > 0)
    std::this_thread::sleep_for(std::chrono::microseconds(waitUs));
}

void SdlPlatform::sleepMs(int ms) {
  if (ms <= 0) return;
  // The whole game stops, but the window keeps answering its desktop; what
  // arrives meanwhile waits in the queue for the game.
  // Waiting for the desktop's next event instead of sleeping blind lets the
  // window answer at once (the event stays queued).
  constexpr Uint64 kSlice = 50;
  const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(ms);
  for (Uint64 now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64()) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(kSlice, end - now)));
    pumpEvents();
  }
}

uint32_t SdlPlatform::clockSeed() {
  if (options_.seed) return *options_.seed;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

void SdlPlatform::beep() {
  if (audio_.beep()) return;
  // Without a sound device the terminal's bell stands in.
  std::fputs("\a", stderr);
  std::fflush(stderr);
}

MessageResult SdlPlatform::messageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                                      MessageIcon icon) {
  // GTK's box stays over the game's window and shows the icon asked for.
  if (GtkServesSdl()) {
    const MessageResult result =
        GtkMessageBox(text, title, buttons, icon, BoxOwnerOf(displayOpen_ ? window_ : nullptr));
    forgetPadPresses();  // the presses that answered the box are not the game's
    return result;
  }
  const std::string message = Latin1ToUtf8(text);
  const std::string caption = Latin1ToUtf8(title);
  const SDL_MessageBoxButtonData okButtons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, "OK"}};
  const SDL_MessageBoxButtonData yesNoButtons[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
                                                   {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"}};
  const bool yesNo = buttons == MessageButtons::YesNo;
  SDL_MessageBoxData data{};
  data.flags = IconFlag(icon) | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  data.window = displayOpen_ ? window_ : nullptr;
  data.title = caption.c_str();
  data.message = message.c_str();
  data.numbuttons = yesNo ? 2 : 1;
  data.buttons = yesNo ? yesNoButtons : okButtons;
  // The player needs the pointer to answer, also over the full-screen game.
  const int cursor = SDL_ShowCursor(SDL_QUERY);
  SDL_ShowCursor(SDL_ENABLE);
  int pressed = -1;
  const bool shown = SDL_ShowMessageBox(&data, &pressed) == 0;
  SDL_ShowCursor(cursor);
  if (!yesNo) return MessageResult::Ok;
  // A box that could not be shown, or was closed, answers no.
  return shown && pressed == 1 ? MessageResult::Yes : MessageResult::No;
}

std::string SdlPlatform::inputBox(std::string_view prompt, std::string_view title) {
  // SDL has no input box: without GTK there is no answer.
  if (!GtkServesSdl()) return {};
  std::string answer = GtkInputBox(prompt, title, BoxOwnerOf(displayOpen_ ? window_ : nullptr));
  forgetPadPresses();
  return answer;
}

void SdlPlatform::reportProblem(std::string_view message) {
  std::fprintf(stderr, "tolvarin: %.*s\n", static_cast<int>(message.size()), message.data());
  const std::string log = options_.logFile.empty() ? ProblemLogPath() : options_.logFile;
  if (!AppendToProblemLog(log, message, std::time(nullptr)))
    std::fprintf(stderr, "tolvarin: %s: cannot write the log\n", log.c_str());
}

void SdlPlatform::gameEnded(int, std::string_view) {
  // The final message box has said everything; nothing is left to show.
}

bool SdlPlatform::openDisplay() {
  if (!window_) return false;
  if (displayOpen_) return true;
  forgetPadPresses();  // those that worked the setup dialog
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  SDL_ShowCursor(fullScreen_ ? SDL_DISABLE : SDL_ENABLE);
  displayOpen_ = true;
  surfaceStale_ = true;
  redraw();
  return true;
}

void SdlPlatform::closeDisplay() {
  if (!window_ || !displayOpen_) return;
  SDL_HideWindow(window_);
  SDL_ShowCursor(SDL_ENABLE);
  displayOpen_ = false;
  focusLost_ = false;
  minimised_ = false;
}

bool SdlPlatform::exclusiveModeActive() {
  pumpEvents();
  const bool pauses = fullScreen_ || options_.pauseOnFocusLoss;
  if (!displayOpen_ || !pauses) return true;
  return !focusLost_ && !minimised_;
}

void SdlPlatform::present(const Surface& frame, const GammaRamp& ramp) {
  if (!window_ || !frame.valid()) return;
  ApplyRamp(frame, ramp, scratch_);
  // An unchanged frame is already on the screen: most turns of a player
  // standing still cost no upload and no scaling.
  if (haveFrame_ && scratch_.width == shown_.width && scratch_.height == shown_.height &&
      scratch_.pixels == shown_.pixels)
    return;
  std::swap(shown_, scratch_);
  if (renderer_) {
    if (!ensureTexture(shown_.width, shown_.height)) return;
    if (SDL_UpdateTexture(texture_, nullptr, shown_.pixels.data(), shown_.width * 4) != 0) return;
  }
  haveFrame_ = true;
  redraw();
}

void SdlPlatform::redraw() {
  if (!renderer_) {
    redrawSurface();
    return;
  }
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (haveFrame_) {
    const FrameRect fit = FitFrame(w, h, textureW_, textureH_);
    const SDL_Rect dst{fit.x, fit.y, fit.w, fit.h};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  }
  SDL_RenderPresent(renderer_);
}

void SdlPlatform::redrawSurface() {
  SDL_Surface* screen = window_ ? SDL_GetWindowSurface(window_) : nullptr;
  if (!screen) return;
  // The black around the frame is drawn only when the window's picture is new;
  // otherwise only the frame's own rectangle changes.
  const bool whole =
      surfaceStale_ || screen != lastScreen_ || screen->w != lastScreenW_ || screen->h != lastScreenH_;
  if (whole) SDL_FillRect(screen, nullptr, 0);
  const FrameRect fit = FitFrame(screen->w, screen->h, shown_.width, shown_.height);
  SDL_Rect dst{fit.x, fit.y, fit.w, fit.h};
  if (haveFrame_ && fit.w > 0) {
    if (fit.factor >= 1 && screen->format->format == SDL_PIXELFORMAT_RGB888) {
      if (SDL_LockSurface(screen) != 0) return;
      ScaleFrameInto(shown_, fit, static_cast<uint32_t*>(screen->pixels), screen->pitch / 4);
      SDL_UnlockSurface(screen);
    } else if (SDL_Surface* src =
                   SDL_CreateRGBSurfaceWithFormatFrom(shown_.pixels.data(), shown_.width, shown_.height, 32,
                                                      shown_.width * 4, SDL_PIXELFORMAT_RGB888)) {
      SDL_BlitScaled(src, nullptr, screen, &dst);
      SDL_FreeSurface(src);
    }
  }
  if (whole || !haveFrame_)
    SDL_UpdateWindowSurface(window_);
  else
    SDL_UpdateWindowSurfaceRects(window_, &dst, 1);
  surfaceStale_ = false;
  lastScreen_ = screen;
  lastScreenW_ = screen->w;
  lastScreenH_ = screen->h;
}

bool SdlPlatform::readScreen(Surface& out) {
  if (!renderer_) {
    SDL_Surface* screen = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (!screen || screen->format->format != SDL_PIXELFORMAT_RGB888 || SDL_LockSurface(screen) != 0)
      return false;
    out = Surface(screen->w, screen->h);
    for (int y = 0; y < screen->h; ++y)
      std::memcpy(&out.pixels[static_cast<std::size_t>(y) * screen->w],
                  static_cast<const char*>(screen->pixels) + static_cast<std::ptrdiff_t>(y) * screen->pitch,
                  static_cast<std::size_t>(screen->w) * 4);
    SDL_UnlockSurface(screen);
    return true;
  }
  int w = 0, h = 0;
  if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  out = Surface(w, h);
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, out.pixels.data(), w * 4) == 0;
}

void SdlPlatform::setWindowEnabled(bool enabled) {
  // What arrived until now arrived under the old state: taken in before the switch.
  pumpEvents();
  windowEnabled_ = enabled;
}

void SdlPlatform::musicLoad(const std::string& path) {
  audio_.musicLoad(path);
}

void SdlPlatform::musicSetRepeats(int repeats) {
  audio_.musicSetRepeats(repeats);
}

void SdlPlatform::musicPlay() {
  audio_.musicPlay();
}

void SdlPlatform::musicStop() {
  audio_.musicStop();
}

void SdlPlatform::musicClose() {
  audio_.musicClose();
}

void SdlPlatform::musicSetVolume(int centibels) {
  musicVolume_ = centibels;
  audio_.musicSetVolume(centibels);
}

void SdlPlatform::soundInit() {
  audio_.ready();
}

void SdlPlatform::soundLoad(const std::string& path, int slot) {
  audio_.soundLoad(path, slot);
}

void SdlPlatform::soundPlay(int slot, int flags, int volume, int frequency, int pan) {
  audio_.soundPlay(slot, flags, volume, frequency, pan);
}

}  // namespace tolvarin
