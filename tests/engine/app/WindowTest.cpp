#include "engine/app/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/diagnostics/Error.h"

namespace pelluna {
namespace {

TEST(WindowTest, AWindowTooLargeForTheDisplayShrinksInProportion) {
  struct Case {
    int width, height, displayWidth, displayHeight, fittedWidth, fittedHeight;
  };
  for (const Case& c : {
           Case{1280, 720, 1920, 1080, 1280, 720},  // fits
           Case{1280, 720, 1280, 720, 1280, 720},   // just fits
           Case{1280, 720, 1024, 768, 1024, 576},   // too wide
           Case{1280, 720, 1600, 600, 1066, 600},   // too high
           Case{1280, 720, 0, 0, 1280, 720},        // the display's size is unknown
           Case{1280, 720, 320, 200, 480, 270},     // never below the smallest window
       }) {
    EXPECT_EQ(Window::FitWithin(c.width, c.height, c.displayWidth, c.displayHeight),
              std::pair(c.fittedWidth, c.fittedHeight))
        << c.displayWidth << "x" << c.displayHeight;
  }
}

/// Sets or clears an environment variable for as long as it lives.
class Variable {
 public:
  Variable(const char* name, const char* value) : name(name) {
    if (const char* old = std::getenv(name)) before = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

 private:
  const char* name;
  std::optional<std::string> before;
};

// A player who starts the game where no window can show is told so in one line of its own, and no library adds to it.
TEST(WindowTest, WithoutADisplayOneLineSaysWhy) {
  struct Case {
    const char* display;
    const char* told;
  };
  for (const Case& c :
       {Case{nullptr, "(is DISPLAY or WAYLAND_DISPLAY set?)"}, Case{":9999", "(DISPLAY=:9999 cannot be reached)"}}) {
    const Variable display("DISPLAY", c.display), wayland("WAYLAND_DISPLAY", nullptr),
        runtime("XDG_RUNTIME_DIR", nullptr), driver("SDL_VIDEODRIVER", nullptr);
    testing::internal::CaptureStderr();
    std::string message;
    try {
      Window window(Window::Options{});
    } catch (const IoError& error) {
      message = error.what();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.told;
    EXPECT_EQ(message, std::string("There is no display to open a window on ") + c.told);
  }
}

}  // namespace
}  // namespace pelluna
