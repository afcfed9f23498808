// What the HUD's counters let through of the scenery that passes under them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/ui/UiRect.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

// The most that a cherry box behind the counter changes any channel of the inside of its pill, over a pale sky.
int ShowThrough(const std::string& counter) {
  TestContent content;
  const Weak<SceneObject> canvas = content.Instantiate(R"(
Canvas:
/Sky: {rect: {margin: 0}, Image: {color: air}}
/Passing: {active: false, rect: {size: [600, 200]}, Image: {color: cherry}}
/Counter: {from: Kit/)" + counter + R"(, icon: ⭐, text: "Score: 0", rect: {size: [250, 56]}})");
  RunFrames();
  // Clear of the rounded ends, the icon and most of the text.
  const Rect area = canvas->FindDescendant("Counter")->GetComponent<UiRect>()->ScreenArea();
  const Rect inside = Rect::FromMinMax(area.PointAt({0.3f, 0.2f}), area.PointAt({0.9f, 0.8f}));
  const Picture bare = Graphics::CaptureScreen();
  canvas->FindDescendant("Passing")->SetActive(true);
  RunFrames();
  const Picture covered = Graphics::CaptureScreen();
  int worst = 0;
  for (int y = static_cast<int>(inside.y); y < static_cast<int>(inside.YMax()); ++y)
    for (int x = static_cast<int>(inside.x); x < static_cast<int>(inside.XMax()); ++x) {
      const Color32 a = bare.At(x, y), b = covered.At(x, y);
      worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
  return worst;
}

TEST(CounterTest, ASolidCounterHidesWhatPassesUnderItAndTheSeeThroughOneDoesNot) {
  EXPECT_LE(ShowThrough("SolidCounter"), 4);
  // The same measure sees the box through the see-through counter, so the solid one's result means something.
  EXPECT_GT(ShowThrough("Counter"), 40);
}

// Counters side by side in a row, as along the top of a game: each icon keeps to its own counter's width, so that it
// stands the row's spacing clear of the counter before it rather than on its end.
TEST(CounterTest, AnIconStaysWithinItsCounterSoThatItKeepsClearOfTheOneBefore) {
  TestContent content;
  const Weak<SceneObject> canvas = content.Instantiate(R"(
Canvas:
/Row:
  rect: {size: [820, 90]}
  RowLayout: {align: Left, spacing: 10}
  /Level: {from: Kit/Counter, icon: ⛰️, text: "Level: 1", rect: {size: [190, 56]}}
  /Time: {from: Kit/Counter, icon: ⏰, text: "02:00", rect: {size: [170, 56]}}
  /Score: {from: Kit/SolidCounter, icon: ⭐, text: "Score:0", rect: {size: [240, 56]}})");
  RunFrames();
  const auto area = [&](const std::string& path) {
    return canvas->FindDescendant("Row")->FindChild(path)->GetComponent<UiRect>()->ScreenArea();
  };
  for (const char* counter : {"Level", "Time", "Score"}) {
    const Rect whole = area(counter), icon = area(std::string(counter) + "/Icon");
    EXPECT_GE(icon.x, whole.x - 0.5f) << counter;
    EXPECT_LE(icon.XMax(), whole.XMax() + 0.5f) << counter;
    EXPECT_GE(area(std::string(counter) + "/Text").x - icon.XMax(), 8.f) << counter;
  }
  EXPECT_GE(area("Time/Icon").x - area("Level").XMax(), 8.f);
  EXPECT_GE(area("Score/Icon").x - area("Time").XMax(), 8.f);
}

}  // namespace
}  // namespace pelluna
