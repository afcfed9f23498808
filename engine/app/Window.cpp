#include "engine/app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <tuple>

#include "core/diagnostics/Error.h"
#include "engine/app/SdlInput.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/MemoryWarning.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/render/modelling/ModelCache.h"
#include "engine/scene/World.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace pelluna {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;

/// For when SDL has found no display that shows a window.
[[noreturn]] void ThrowNoDisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (const char* display = std::getenv(variable)) {
      throw IoError("There is no display to open a window on ({}={} cannot be reached)", variable, display);
    }
  }
  throw IoError("There is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
}

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

class VideoSystem {
 public:
  VideoSystem() {
#if __has_feature(address_sanitizer)
    // SDL leaks an error text when the desktop has no message bus.
    const __lsan::ScopedDisabler notOurs;
#endif
    // Input makes the mouse follow the first finger itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // Without a runtime folder the Wayland library cannot connect, and would say so on the terminal in its own words.
    const bool withoutWayland = !chosen && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("XDG_RUNTIME_DIR");
    if (withoutWayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    const int initialised = SDL_Init(SDL_INIT_VIDEO);
    if (withoutWayland) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (initialised != 0) {
      if (chosen) throw IoError("There is no display to open a window on ({})", SDL_GetError());
      ThrowNoDisplay();
    }
    // Without a display SDL falls back on a driver that shows nothing.
    std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !chosen) {
      SDL_Quit();
      ThrowNoDisplay();
    }
    // A phone or tablet tells how it is held; without such a sensor the keyboard stands in (see Input).
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
      for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL && SDL_SensorOpen(index)) break;
      }
    }
  }
  VideoSystem(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_Quit(); }
};

std::string ReadClipboard() {
  Owned<void> text(SDL_GetClipboardText(), SDL_free);
  return text ? static_cast<const char*>(text.get()) : "";
}

SDL_Cursor* MakeCursor(Texture& texture, Vector2 hotSpot) {
  Picture picture = texture.ReadPixels();
  if (picture.Pixels().empty()) return nullptr;
  picture.FlipRows();
  Owned<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(picture.Pixels().data(), picture.Width(), picture.Height(), 32,
                                         picture.Width() * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  return SDL_CreateColorCursor(surface.get(), std::clamp(static_cast<int>(hotSpot.x), 0, picture.Width() - 1),
                               std::clamp(static_cast<int>(hotSpot.y), 0, picture.Height() - 1));
}

}  // namespace

struct Window::State {
  VideoSystem video;
  Owned<SDL_Window> window{nullptr, SDL_DestroyWindow};
  Owned<void> context{nullptr, SDL_GL_DeleteContext};
  Owned<SDL_Cursor> cursor{nullptr, SDL_FreeCursor};
  Ref<Texture> cursorPicture;
  Vector2 cursorHotSpot;

  /// Gives the size in the window's own units.
  Vector2 FollowSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    if (width != Screen::Width() || height != Screen::Height()) Screen::SetSize(width, height);
    SDL_GetWindowSize(window.get(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
  }

  void FollowCursor() {
    SDL_ShowCursor(Cursor::Visible() ? SDL_ENABLE : SDL_DISABLE);
    Ref<Texture> picture = Cursor::Picture().As<Texture>();
    if (picture == cursorPicture && Cursor::HotSpot() == cursorHotSpot) return;
    cursorPicture = picture;
    cursorHotSpot = Cursor::HotSpot();
    cursor.reset(picture ? MakeCursor(*picture, cursorHotSpot) : nullptr);
    SDL_SetCursor(cursor ? cursor.get() : SDL_GetDefaultCursor());
  }

  /// Where there is no on-screen keyboard to put away, text always arrives.
  static void FollowTextInput() {
    bool wanted = Input::TextInputActive();
    if (!SDL_HasScreenKeyboardSupport() || wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
  }
};

Window::Window(const Options& options) : state(std::make_unique<State>()) {
  // Whatever was drawn without a display comes back from that context while it is still the current one.
  Graphics::ReleaseContext();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  int width = options.width, height = options.height;
  // A window larger than a small display would hang over its edges, with buttons out of reach.
  if (SDL_Rect usable; !options.fullScreen && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    std::tie(width, height) = FitWithin(width, height, usable.w, usable.h);
  }
  state->window.reset(
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
  if (!state->window) throw IoError("The window cannot be opened ({})", SDL_GetError());
  SDL_SetWindowMinimumSize(state->window.get(), kSmallestWidth, kSmallestHeight);

  state->context.reset(SDL_GL_CreateContext(state->window.get()));
  if (!state->context) throw IoError("This display lacks OpenGL ES 3 ({})", SDL_GetError());
  SDL_GL_SetSwapInterval(1);
  Graphics::UseCurrentContext();

  state->FollowSize();
  float dpi = 0;
  if (SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) == 0 && dpi > 0) Screen::SetDpi(dpi);
  Clipboard::SetBackend({&ReadClipboard, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }});
}

std::pair<int, int> Window::FitWithin(int width, int height, int displayWidth, int displayHeight) {
  if (displayWidth <= 0 || displayHeight <= 0 || (width <= displayWidth && height <= displayHeight)) {
    return {width, height};
  }
  const double scale = std::min(double(displayWidth) / width, double(displayHeight) / height);
  return {std::max(kSmallestWidth, int(width * scale)), std::max(kSmallestHeight, int(height * scale))};
}

Window::~Window() {
  Clipboard::SetBackend({});
  Graphics::ReleaseContext();
#if __has_feature(address_sanitizer)
  // Closing unloads the display's drivers, and at exit their global state would look leaked.
  __lsan_do_leak_check();
#endif
}

void Window::PollEvents(bool takeInput) {
  state->FollowCursor();
  State::FollowTextInput();
  SDL_PumpEvents();
  Vector2 size = state->FollowSize();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) World::RequestQuit();
    if (event.type == SDL_APP_LOWMEMORY) {
      modelling::ModelCache::Clear();
      MemoryWarning::Received().Raise();
    }
    std::optional<InputEvent> input = ToInputEvent(event, size);
    if (input && takeInput) Input::Post(std::move(*input));
  }
}

void Window::Show() {
  if (SDL_GetWindowFlags(state->window.get()) & SDL_WINDOW_MINIMIZED) return;
  Graphics::DrawFrame();
  Graphics::Present();
  SDL_GL_SwapWindow(state->window.get());
}

void Window::Resize(int width, int height) {
  SDL_SetWindowSize(state->window.get(), width, height);
  state->FollowSize();
}

}  // namespace pelluna
