// The real dice board scene, framed on screens of the usual shapes.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

#include "engine/animation/Animator.h"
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

// The pieces walk the board by their animators, and turn toward each space as they set off.
class BoardWalk : public testing::Test {
 protected:
  BoardWalk() : driver({.name = "diceboard-walk", .frameSeconds = 1.0f / 60}) {
    Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/dice/DiceBoard}"));
    RunFrames(3);
    manager = FindInScene<Boardgame::BoardManager>();
  }

  Weak<SceneObject> Piece(const char* name) const { return SceneObject::Find(name); }
  float Speed(const char* name) const { return Piece(name)->FindInChildren<Animator>()->GetFloat("SpeedMultiplier"); }
  float Hop(const char* name) const { return Piece(name)->FindChild("Body")->LocalPosition().y; }

  TestContent sources;
  Driver driver;
  Weak<Boardgame::BoardManager> manager;
};

TEST_F(BoardWalk, APieceWaddlesAsItWalksTurnsMostlyInItsFirstFramesAndStandsAtTheEnd) {
  ASSERT_TRUE(manager);
  EXPECT_EQ(Speed("Ginger"), 0);
  // From the first space of the start, two spaces along it: the piece faces the camera and turns a quarter to go.
  const Quaternion look = Quaternion::LookRotation({1, 0, 0}, Vector3::Up());
  manager->board.playerMoving = true;
  manager->board.MoveSpaces(0, 2);
  float highest = 0;
  for (int frame = 0; frame < 6; ++frame) {
    RunFrames(1);
    highest = std::max(highest, Hop("Ginger"));
  }
  // A tenth of a second in: each frame closes the turn from where the piece faces then, not from where it set off.
  EXPECT_LT(Quaternion::Angle(Piece("Ginger")->Rotation(), look), 25);
  EXPECT_EQ(Speed("Ginger"), 4);
  for (int frame = 0; frame < 20; ++frame) {
    RunFrames(1);
    highest = std::max(highest, Hop("Ginger"));
  }
  EXPECT_GT(highest, 0.1f);
  ASSERT_TRUE(RunUntil([&] { return !manager->board.playerMoving; }, 5));
  EXPECT_EQ(Speed("Ginger"), 0);
  RunSeconds(0.5f);
  EXPECT_NEAR(Hop("Ginger"), 0, 0.01f);
  EXPECT_LT(Quaternion::Angle(Piece("Ginger")->Rotation(), Quaternion::LookRotation({0, 0, -1}, Vector3::Up())), 1);

  // Six from the start's first space: four steps to its end, where the piece stands at the fork with two to go.
  manager->board.playerMoving = true;
  manager->board.MoveSpaces(1, 6);
  RunFrames(2);
  EXPECT_EQ(Speed("Pip"), 4);
  ASSERT_TRUE(RunUntil([&] { return manager->board.waitingForInput; }, 5));
  EXPECT_EQ(Speed("Pip"), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardFraming,
                         testing::Values(Shape{1280, 720}, Shape{1024, 768}, Shape{1920, 1080}, Shape{2048, 1536}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.width, shape.param.height); });

}  // namespace
}  // namespace pelluna::Dice
