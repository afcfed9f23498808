#include "engine/app/Window.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pelluna
