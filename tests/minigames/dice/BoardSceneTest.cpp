// The real dice board scene, framed on screens of the usual shapes.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scenes.h"
#include "minigames/dice/view/BoardGame.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/Target.h"

namespace pelluna::Dice {
namespace {

using Outline = std::array<Vector2, 4>;

/// Whether two convex outlines keep at least `gap` pixels apart along some side of either.
bool Apart(const Outline& one, const Outline& other, float gap) {
  for (const Outline* shape : {&one, &other}) {
    for (size_t corner = 0; corner < shape->size(); ++corner) {
      const Vector2 side = (*shape)[(corner + 1) % shape->size()] - (*shape)[corner];
      const Vector2 axis = Vector2(-side.y, side.x).Normalized();
      const auto span = [&](const Outline& points) {
        float low = std::numeric_limits<float>::max(), high = -low;
        for (const Vector2 point : points)
          low = std::min(low, Vector2::Dot(point, axis)), high = std::max(high, Vector2::Dot(point, axis));
        return std::pair(low, high);
      };
      const auto [lowOne, highOne] = span(one);
      const auto [lowOther, highOther] = span(other);
      if (lowOther - highOne >= gap || lowOne - highOther >= gap) return true;
    }
  }
  return false;
}

struct Shape {
  int width, height;
};

class BoardFraming : public testing::TestWithParam<Shape> {
 protected:
  BoardFraming() : driver({.name = "diceboard-framing", .frameSeconds = Driver::kSceneTestFrame}) {
    JourneyStep::Run(driver, fmt::format("resize {} {}", GetParam().width, GetParam().height));
    Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/dice/DiceBoard}"));
    RunFrames(3);
  }

  /// The top of the lawn, as the main camera shows it, in screen pixels.
  static Outline Lawn() {
    const Weak<SceneObject> ground = SceneObject::Find("Ground");
    const Vector3 middle = ground->Position() + Vector3(0, 0.2f, 0);
    Outline outline;
    const Vector2 corners[] = {{-7.5f, -5.25f}, {7.5f, -5.25f}, {7.5f, 5.25f}, {-7.5f, 5.25f}};
    for (size_t corner = 0; corner < outline.size(); ++corner) {
      const Vector3 point =
          Camera::Main()->WorldToScreenPoint(middle + Vector3(corners[corner].x, 0, corners[corner].y));
      outline[corner] = {point.x, point.y};
    }
    return outline;
  }

  TestContent sources;
  Driver driver;
};

TEST_P(BoardFraming, TheWholeLawnShowsWithRoomAroundItAndClearOfThePoints) {
  const Vector2 screen = Screen::Size();
  for (const Vector2 corner : Lawn()) {
    EXPECT_GE(corner.x, 16);
    EXPECT_LE(corner.x, screen.x - 16);
    EXPECT_GE(corner.y, 16);
    EXPECT_LE(corner.y, screen.y - 16);
  }
  // The strip that the points are drawn in along the bottom of the screen.
  const auto badge = Target::Path("Immediate Interface/Box").Sightings();
  ASSERT_EQ(badge.size(), 1u);
  const Rect area = badge[0].area;
  EXPECT_TRUE(Apart(
      Lawn(), {area.Min(), Vector2(area.Max().x, area.Min().y), area.Max(), Vector2(area.Min().x, area.Max().y)}, 8));
}

// The strip runs along the foot of every screen, 10 pixels in from each side and 35 up from the bottom, and it reads
// the first piece's points alone.
TEST_P(BoardFraming, TheFirstPiecesPointsReadInAStripAlongTheFootOfTheScreen) {
  const Weak<Boardgame::BoardManager> manager = FindInScene<Boardgame::BoardManager>();
  ASSERT_TRUE(manager);
  ASSERT_GE(manager->board.players.size(), 2u);
  manager->board.players[0].points = 7;
  manager->board.players[1].points = 12;
  RunFrames(1);
  JourneyStep::Run(driver, "see \"Points: 7\"");
  JourneyStep::Run(driver, "see no \"Points: 12\"");
  const Vector2 screen = Screen::Size();
  const auto strip = Target::Path("Immediate Interface/Box").Sightings();
  ASSERT_EQ(strip.size(), 1u);
  // Areas are measured up from the bottom of the screen.
  EXPECT_NEAR(strip[0].area.x, 10, 1);
  EXPECT_NEAR(strip[0].area.width, screen.x - 20, 1);
  EXPECT_NEAR(strip[0].area.YMax(), 35, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardFraming,
                         testing::Values(Shape{1280, 720}, Shape{1024, 768}, Shape{1920, 1080}, Shape{2048, 1536}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.width, shape.param.height); });

}  // namespace
}  // namespace pelluna::Dice
