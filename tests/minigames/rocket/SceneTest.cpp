// The rocket jumper's scene as the frame hosts it, with no arcade, quest or session behind it.

#include <gtest/gtest.h>

#include <optional>

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/pointer/Pointers.h"
#include "minigames/rocket/GameMain.h"
#include "minigames/rocket/Pieces.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/minigames/support/FakeGameHost.h"
#include "tools/content/TestContent.h"

namespace pelluna::Zoomjet {
namespace {

using namespace input_event;

// Hosts the real scene with a fake host that records reports, end screens and returns. The point
// ratio is set before Start, and two frames then lay out the level.
class RocketScene : public testing::Test {
 protected:
  RocketScene() {
    Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/rocket/Rocket}"));
    game = FindInScene<GameMain>();
    host->pointRatio = 10;
    host->Start(*game);
    RunFrames(2);
  }
  // The game switches this on and the setting is static, so it would carry over into the next test
  // if left.
  ~RocketScene() override { Input::SetMouseActsAsTouch(false); }

  // Press and release fall in separate frames, so the game sees each of them, and close enough
  // together to count as a tap.
  void Tap() {
    Input::Post(MouseButtonChanged{MouseButton::Left, true});
    RunFrames(1);
    Input::Post(MouseButtonChanged{MouseButton::Left, false});
    RunFrames(1);
  }
  Weak<SceneObject> RocketObject() { return game->Rocket()->Object(); }

  TestContent sources;
  const Ref<FakeGameHost> host = New<FakeGameHost>();
  Weak<GameMain> game;
};

TEST_F(RocketScene, LaysOutTheRowsAndWaitsOnTheFloorForTheLaunch) {
  // Two platforms in each of the 67 lower rows and one in each of the 67 above: 134 + 67 = 201.
  EXPECT_EQ(game->Platforms().size(), 201u);
  EXPECT_FLOAT_EQ(game->EndLevelPosition().y, 347.5f);
  EXPECT_TRUE(Input::MouseActsAsTouch()) << "the steering reads touches, which the mouse makes here";
  // Time enough for a rocket that the floor did not hold to fall well out of range.
  RunSeconds(2);
  EXPECT_NEAR(RocketObject()->Position().y, 0, 0.05f) << "the floor holds it";
  EXPECT_FALSE(game->isGameStarted());
  Tap();
  EXPECT_TRUE(game->isGameStarted());
  EXPECT_EQ(game->Rocket()->GetState(), ZoomyPlayer::State::Boost);
  EXPECT_EQ(game->Rocket()->LastTrigger(), "Start") << "the launch bounces it";
  RunSeconds(3);
  EXPECT_GT(RocketObject()->Position().y, 30);
  // At three points a unit, a climb of 30 is worth about 90, so 80 leaves some room.
  EXPECT_GT(game->Model().Score(), 80);
  EXPECT_EQ(SceneObject::Find("Hud")->FindChild("TapToLaunch")->IsActiveSelf(), false);
}

TEST_F(RocketScene, APressThatTheLeaveButtonTakesNeitherLaunchesNorBoosts) {
  // Where on the screen the button lies.
  const Weak<SceneObject> leave = SceneObject::Find("Hud")->FindChild("Leave");
  std::optional<Vector2> onButton;
  for (float x = 1270; x > 900 && !onButton; x -= 10) {
    for (float y = 10; y < 720 && !onButton; y += 10) {
      // The topmost hit may be a child of the button, such as its text, so the search goes up
      // through the parents until it meets the button.
      for (Weak<SceneObject> hit = Pointers::TopHitAt({x, y}).object; hit && !onButton; hit = hit->Parent())
        if (hit == leave) onButton = Vector2{x, y};
    }
  }
  ASSERT_TRUE(onButton);
  // Pressed on the button and let go beside it, which clicks nothing.
  Input::Post(MouseMoved{*onButton});
  Input::Post(MouseButtonChanged{MouseButton::Left, true});
  RunFrames(1);
  // Letting go away from the button means that it is not clicked, so a report or a launch could
  // only come from the press leaking through.
  Input::Post(MouseMoved{{640, 600}});
  RunFrames(1);
  Input::Post(MouseButtonChanged{MouseButton::Left, false});
  RunFrames(2);
  EXPECT_FALSE(game->isGameStarted());
  EXPECT_NE(game->Rocket()->GetState(), ZoomyPlayer::State::Boost);
  EXPECT_TRUE(SceneObject::Find("Hud")->FindChild("TapToLaunch")->IsActiveSelf());
  EXPECT_TRUE(host->reports.empty());
  // The open screen still launches.
  Tap();
  EXPECT_TRUE(game->isGameStarted());
}

TEST_F(RocketScene, AFingerToTheSideSteersTheRocketThatWay) {
  Tap();
  RunSeconds(0.5f);
  const float startX = RocketObject()->Position().x;
  // The finger's place is worked out from a point six units to the rocket's right, well past the
  // half unit within which a touch does not steer.
  const Vector3 right = Camera::Main()->WorldToScreenPoint(RocketObject()->Position() + Vector3{6, 0, 0});
  // The pointer moves before the press, so the touch begins at the side and not where the mouse
  // was last.
  Input::Post(MouseMoved{{right.x, right.y}});
  Input::Post(MouseButtonChanged{MouseButton::Left, true});
  RunSeconds(1);
  Input::Post(MouseButtonChanged{MouseButton::Left, false});
  RunFrames(1);
  EXPECT_GT(RocketObject()->Position().x, startX + 2);
}

TEST_F(RocketScene, AFallBelowTheCameraReportsOnceAndTheLeaveButtonReportsWhatWasClimbed) {
  Tap();
  // Waits for the launch boost to run out, as it would otherwise carry the rocket up instead of
  // letting it fall.
  RunSeconds(3.5f);
  // Far above the launch zone, with nothing under it.
  RocketObject()->SetPosition({-1, 200, 0});
  // Drops it from rest, so that speed left from the launch does not change how long the fall
  // takes.
  RocketObject()->GetComponent<RigidBody>()->SetVelocity({});
  RunSeconds(2.5f);
  ASSERT_FALSE(game->isGameStarted());
  EXPECT_TRUE(host->reports.empty()) << "the loss waits before the end screen";
  RunSeconds(4);
  ASSERT_EQ(host->reports.size(), 1u);
  // Exit 1 stands for a loss, 2 for leaving and 3 for a win, as the tests below show.
  EXPECT_EQ(host->reports[0].exit, 1);
  EXPECT_NEAR(host->reports[0].level, 200, 1);
  EXPECT_EQ(host->endScreens.size(), 1u);
  // Leaving after the end must not send a second report, which would count the same game twice.
  game->LeaveGame();
  RunFrames(2);
  EXPECT_EQ(host->reports.size(), 1u);
}

TEST_F(RocketScene, TheLeaveButtonEndsAGameStuckInTheLaunchZone) {
  Tap();
  RunSeconds(3.5f);
  // Back down below the first row: it falls to the floor, and stays there.
  RocketObject()->SetPosition({-1, 5, 0});
  RocketObject()->GetComponent<RigidBody>()->SetVelocity({});
  // Long enough to fall, settle on the floor and still be in play, so the leave button is the only
  // way out left.
  RunSeconds(8);
  EXPECT_NEAR(RocketObject()->Position().y, 0, 0.05f);
  EXPECT_TRUE(game->isGameStarted()) << "below height 50 the camera follows it down and it cannot be lost";
  game->LeaveGame();
  RunFrames(2);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0].exit, 2);
  EXPECT_EQ(host->returns, 1);
}

TEST_F(RocketScene, ReachingTheTopFliesToTheMoonAndReportsAWin) {
  Tap();
  RunSeconds(1);
  // Half a unit above the laid-out top of 342.5, which counts as reaching it.
  RocketObject()->SetPosition({5, 343, 0});
  RunSeconds(2);
  EXPECT_NEAR(RocketObject()->Position().y, 347.5f, 0.01f);
  EXPECT_EQ(game->Rocket()->LastTrigger(), "EndScene") << "it turns for joy at the moon";
  // The win is held back while the rocket celebrates at the moon; the report comes only in the
  // seconds that follow.
  EXPECT_TRUE(host->reports.empty());
  RunSeconds(10);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0].exit, 3);
  EXPECT_GE(host->reports[0].level, 342);
}

// The top is where the topmost platform stands at the moment: one that moves up and down takes the top with it.
TEST_F(RocketScene, TheTopMovesWithTheTopmostPlatform) {
  Tap();
  RunSeconds(1);
  const Weak<ZoomyPlatform> top = game->Platforms().back();
  // Held where the test puts it, as a mover at the top of its travel.
  top->rules.isMoving = false;
  const float laidOut = 342.5f;
  top->Object()->SetLocalPosition({top->GetLocalPosition().x, laidOut + 1.5f, 0});
  // A kinematic body is not pulled down by gravity, so the rocket stays at the exact heights set
  // below.
  RocketObject()->GetComponent<RigidBody>()->SetKinematic(true);
  // This is 343, above the laid-out top of 342.5 but below the platform's present 344. A top fixed
  // when the level was built would end the game here.
  RocketObject()->SetPosition({5, laidOut + 0.5f, 0});
  RunFrames(2);
  EXPECT_TRUE(game->isGameStarted()) << "the rocket is still below the platform";
  // Now at 344.1, a tenth above the platform, so the game ends.
  RocketObject()->SetPosition({5, laidOut + 1.6f, 0});
  RunFrames(2);
  EXPECT_FALSE(game->isGameStarted());
  EXPECT_EQ(game->GetExit(), 3);
}

TEST_F(RocketScene, ACollectibleIsTakenOnce) {
  Tap();
  RunSeconds(3.5f);
  const Weak<SceneObject> fuel = sources.Instantiate("{from: /delivered/scenes/rocket/_pieces/BoostFuel}");
  const Weak<Collider> rocket = RocketObject()->GetComponent<Collider>();
  // Collectibles are not taken during a boost, so the launch must be over before the contacts are
  // raised.
  ASSERT_EQ(game->Rocket()->GetState(), ZoomyPlayer::State::Normal);
  // Held still, so that no height points come in between.
  RocketObject()->GetComponent<RigidBody>()->SetKinematic(true);
  const int before = game->Model().Score();
  // Two contacts in the same frame and a third a tenth of a second later, during the pick-up, must
  // together count as one.
  Physics::RaiseTriggerEnter(fuel, rocket);
  Physics::RaiseTriggerEnter(fuel, rocket);
  RunSeconds(0.1f);
  Physics::RaiseTriggerEnter(fuel, rocket);
  RunSeconds(0.5f);
  EXPECT_EQ(game->Model().BoostFuel(), 1);
  // The factor is read from the model, so the check holds whether or not a double score is
  // running.
  EXPECT_EQ(game->Model().Score() - before, 10 * game->Model().ScoreFactor());
}

// The frame hands the game its play's seed as its scene comes, before the first frame lays the level out: the level
// is that seed's, the same for the same seed and another for another.
TEST(RocketSeededScene, TheLevelIsLaidOutFromThePlaysSeed) {
  // Builds a whole scene and host for each call, so one layout leaves nothing to the next. The
  // seed must be set before Start, as the level is laid out in the frames after it.
  const auto layout = [](int64_t seed) {
    TestContent sources;
    Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/rocket/Rocket}"));
    const Weak<GameMain> game = FindInScene<GameMain>();
    const Ref<FakeGameHost> host = New<FakeGameHost>();
    host->seed = seed;
    host->Start(*game);
    RunFrames(4);
    std::vector<Vector3> at;
    for (const Weak<ZoomyPlatform>& platform : game->Platforms())
      at.push_back(platform->isMoving ? Vector3{} : platform->GetLocalPosition());
    // Counts the active objects beside the rocket, so a difference in what was spawned shows up
    // even where the platform positions agree.
    int pieces = 0;
    for (const Weak<SceneObject>& each : game->Rocket()->Object()->Parent()->Children()) pieces += each->IsActive();
    return std::pair(at, pieces);
  };
  const auto first = layout(5);
  const auto again = layout(5);
  // Checked before the loop, which reads both lists with one index.
  ASSERT_EQ(again.first.size(), first.first.size());
  for (size_t i = 0; i < first.first.size(); ++i) EXPECT_NEAR(again.first[i].x, first.first[i].x, 1e-4f) << i;
  EXPECT_EQ(again.second, first.second);
  EXPECT_NE(layout(6).first[0].x, first.first[0].x);
}

// A scene may give the game view its own tuning values in place of those it is built with.
TEST(RocketTunedScene, TakesTheTuningValuesThatItsSceneGives) {
  TestContent sources;
  Scenes::LoadNow(sources.MakeTemplate(R"({from: /delivered/scenes/rocket/Rocket, /Game: {Zoomjet.GameMain: {
      levelSizeInRows: 24, rowStartingYOffset: 12, moonYOffset: 8, maxBoostFuelAmount: 5, startingCameraYOffset: 6,
      launchCameraXRotation: 30, bonusScoreMultiplier: 4, platformSpacingWidth: 2}}})"));
  const Weak<GameMain> game = FindInScene<GameMain>();
  const Ref<FakeGameHost> host = New<FakeGameHost>();
  host->Start(*game);
  RunFrames(2);
  ASSERT_FALSE(game->Platforms().empty());
  // The first platform belongs to row 0, so its height is the starting offset alone.
  EXPECT_FLOAT_EQ(game->Platforms().front()->GetPosition().y, 12);
  EXPECT_FLOAT_EQ(game->EndLevelPosition().y, game->Platforms().back()->GetLocalPosition().y + 8);
  EXPECT_EQ(game->Model().BoostText(), "Boosts: 0/5");
  EXPECT_EQ(SceneObject::Find("Hud")->FindChild("Bar/Boosts/Text")->GetComponent<Label>()->Text(), "Boosts: 0/5");
  const Weak<SceneObject> camera = Camera::Main()->Object();
  EXPECT_FLOAT_EQ(camera->Position().y, SceneObject::Find("Start")->Position().y + 6)
      << "above where the rocket starts";
  EXPECT_NEAR(camera->Rotation().EulerAngles().x, 30, 1e-3f);
  EXPECT_FLOAT_EQ(game->GetPlatformSpacingWidth(), 2);
  // Without the scene's value a double score would give a factor of 2.
  game->Model().CollectibleCollected(Collectible::DoubleScore, false);
  EXPECT_EQ(game->Model().ScoreFactor(), 4);
}

TEST(RocketBackgroundScene, TheBottomSegmentKeepsItsOwnPlaceAndTheStackRisesFromIt) {
  TestContent sources;
  Scenes::LoadNow(sources.MakeTemplate(R"({/Layer: {Zoomjet.BGBuilder: {
      emptyTile: {position: [2, 3, 1]}, cloudEntry: {position: [-1, 0, 5]}, cloudsToScroll: [{position: [4, 9, 0]}]}}})"));
  RunFrames(1);
  const auto segments = SceneObject::Find("Layer")->Children();
  ASSERT_EQ(segments.size(), 3u);
  // Segments stand 20 apart, counted from the bottom one's own height of 3: 3 + 20 = 23 and 3 + 40
  // = 43. The others keep their own x and z, but their own y is dropped, as the cloud's 9 shows.
  EXPECT_EQ(segments[0]->LocalPosition(), Vector3(2, 3, 1));
  EXPECT_EQ(segments[1]->LocalPosition(), Vector3(-1, 23, 5));
  EXPECT_EQ(segments[2]->LocalPosition(), Vector3(4, 43, 0));
}

// The level's height is the scene's until the game view sets it: with no moon, the clouds end a fifth of the way up
// that height.
TEST(RocketBackgroundScene, TheSceneMayGiveTheLevelsHeight) {
  TestContent sources;
  Scenes::LoadNow(sources.MakeTemplate(R"({/Layer: {Zoomjet.BGBuilder: {gameHeight: 100, scrollRatio: 10,
      emptyTile: {name: Empty}, cloudEntry: {name: Entry}, cloudsToScroll: [{name: Cloud}], cloudExit: {name: Exit}}}})"));
  RunFrames(1);
  const Weak<BGBuilder> layer = FindInScene<BGBuilder>();
  EXPECT_EQ(layer->Model().gameHeight, 100);
  // The record of 21 is just past a fifth of 100, so the segment recycled by this move has to be
  // the cloud exit.
  layer->PlayerMoved(70, 21);
  RunFrames(1);
  const auto segments = SceneObject::Find("Layer")->Children();
  ASSERT_EQ(segments.size(), 3u);
  // Only the start of the name is compared, so anything added after it does not matter.
  EXPECT_EQ(segments.back()->Name().View().substr(0, 4), "Exit");
}

}  // namespace
}  // namespace pelluna::Zoomjet
