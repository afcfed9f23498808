// The lily-pad scene as the frame hosts it, with no arcade, quest or session behind it: the frog's hops on its body,
// the pads it lands on, the pickups and the one report.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/diagnostics/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/StepSmoothing.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/lilypad/LilyPadController.h"
#include "minigames/lilypad/Pieces.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/minigames/support/FakeGameHost.h"
#include "tools/content/TestContent.h"

namespace pelluna::LilyPad {
namespace {
using namespace input_event;

class LilyPadScene : public testing::Test {
 protected:
  LilyPadScene() {
    Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/lilypad/LilyPad}"));
    RunFrames(1);
    game = FindInScene<LilyPadController>();
    host->pointRatio = 10;
    host->Start(*game);
    PointAt(0);
  }
  ~LilyPadScene() override { Physics::SetGravity(Physics::kDefaultGravity); }

  /// Puts the pointer over world x `x` at the frog's steering depth.
  void PointAt(float x) {
    const Weak<Camera> camera = Camera::Main();
    const Vector3 at = camera->Object()->Position() + camera->Object()->Forward() * 2;
    const Vector3 screen = camera->WorldToScreenPoint({x, at.y, at.z});
    Input::Post(MouseMoved{{screen.x, screen.y}});
  }
  void Tap() {
    Input::Post(MouseButtonChanged{MouseButton::Left, true});
    RunFrames(1);
    Input::Post(MouseButtonChanged{MouseButton::Left, false});
    RunFrames(1);
  }
  /// Plays as a player who keeps the pointer over the pad that the frog aims at.
  void PlayFor(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      PointAt(game->AimX());
      RunFrames(1);
    }
  }
  Weak<Frog> TheFrog() { return game->FrogObject()->GetComponent<Frog>(); }
  int Count(std::string_view name) {
    int count = 0;
    for (const Weak<SceneObject>& each : game->Object()->Children()) count += each->Name().View().starts_with(name);
    return count;
  }

  TestContent sources;
  const Ref<FakeGameHost> host = New<FakeGameHost>();
  Weak<LilyPadController> game;
};

// Once the frog has started, each contact of its body is logged at error level with the other object's name; those of
// its entrance onto the first pad are not.
TEST_F(LilyPadScene, BuildsThePondAndStartsTheFrogOnlyOnTheFirstTapAfterGo) {
  LilyPond& pond = game->Model();
  std::vector<std::string> contacts;
  const Log::Listener log([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error && line.starts_with("frogCollision:")) contacts.emplace_back(line);
  });
  EXPECT_EQ(pond.padRows.size(), 11u);
  EXPECT_EQ(Count("Reeds") + Count("Tile1"), 3);
  ASSERT_TRUE(game->FrogObject());
  RunSeconds(6);
  Tap();
  EXPECT_FALSE(game->isFrogStarted) << "a tap before go does nothing";
  RunSeconds(4.2f);
  ASSERT_TRUE(game->readyToStart);
  EXPECT_TRUE(SceneObject::Find("Hud")->FindChild("Go")->IsActive());
  EXPECT_TRUE(contacts.empty());
  Tap();
  EXPECT_TRUE(game->isFrogStarted);
  EXPECT_FALSE(SceneObject::Find("Hud")->FindChild("Go")->IsActive());
  // Steered onto each pad, every hop lands, one row a hop.
  PlayFor(8);
  EXPECT_GE(pond.distance, 12);
  EXPECT_EQ(pond.padRows.size(), 11u + pond.distance);
  EXPECT_FALSE(pond.isGameOver);
  EXPECT_GE(pond.score, pond.distance);
  EXPECT_EQ(SceneObject::Find("Hud")->FindChild("Bar/Jumps/Text")->GetComponent<Label>()->Text(),
            fmt::format("Jumps : {}", pond.distance));
  EXPECT_GE(std::ranges::count(contacts, "frogCollision:tempPad"), 12);
}

TEST_F(LilyPadScene, SteeringAwayFromThePadsDropsTheFrogInTheWaterAndReportsOnce) {
  RunSeconds(10.2f);
  Tap();
  RunSeconds(1.6f);
  const int landed = game->Model().distance;
  ASSERT_GE(landed, 1);
  PointAt(-2.5f);
  RunSeconds(2);
  ASSERT_TRUE(game->Model().isGameOver);
  EXPECT_TRUE(TheFrog()->amIDone);
  EXPECT_TRUE(host->reports.empty()) << "the frog sinks for three seconds first";
  RunSeconds(3.5f);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0], (FakeGameHost::Sent{game->Model().score, game->Model().distance, 1, 0}));
  EXPECT_EQ(Physics::Gravity(), Physics::kDefaultGravity);
  game->ExitGame();
  RunFrames(2);
  EXPECT_EQ(host->reports.size(), 1u);
}

// A hop aimed at a pad to one side travels the straight distance to it along the pond, up to 0.13 past its middle;
// the pads still catch it when three shrink flowers have taken them down to their smallest.
TEST_F(LilyPadScene, HopsStillLandOnTheSmallestPads) {
  RunSeconds(10.2f);
  Tap();
  PlayFor(1);
  for (int i = 0; i < 3; ++i) game->TriggerHit("shrink");
  ASSERT_FLOAT_EQ(game->Model().PadScale(), 0.1f);
  const int before = game->Model().distance;
  PlayFor(3);
  EXPECT_FALSE(game->Model().isGameOver);
  EXPECT_GE(game->Model().distance, before + 5);
}

// Through the four intro blocks and on into the random rows: pairs to either side, thorns, super jumps.
TEST_F(LilyPadScene, AGoodPlayerHopsOnForAMinute) {
  RunSeconds(10.2f);
  Tap();
  for (int second = 0; second < 60 && !game->Model().isGameOver; ++second) PlayFor(1);
  EXPECT_FALSE(game->Model().isGameOver) << "fell in after " << game->Model().distance << " jumps";
  EXPECT_GT(game->Model().distance, 90);
  // The reeds go on ahead of the frog, three tiles at a time, and the pads left behind are gone.
  const float frogZ = game->FrogObject()->Position().z;
  std::vector<float> reeds;
  for (const Weak<SceneObject>& each : game->Object()->Children())
    if (each->Name() == "Reeds" || each->Name() == "Tile1") reeds.push_back(each->Position().z);
  ASSERT_EQ(reeds.size(), 3u);
  EXPECT_LE(*std::ranges::min_element(reeds), frogZ + 15);
  EXPECT_GE(*std::ranges::max_element(reeds), frogZ + 30);
  EXPECT_LT(Count("Pad") + Count("Bullseye") + Count("Coin") + Count("Spike") + Count("CoinSpike") + Count("Growth") +
                Count("Multi") + Count("ShrinkPad"),
            40);
}

// The frog and the camera move in the physics steps, five frames in six at 60 frames a second, but they are drawn
// moving in every frame by as much, the frog two ahead of the camera.
TEST_F(LilyPadScene, TheHopsAreDrawnMovingEvenlyThoughTheyMoveInSteps) {
  RunSeconds(10.2f);
  Tap();
  PlayFor(3);
  const SceneObject& camera = *Camera::Main()->Object();
  const auto drawn = [](const SceneObject& object) {
    StepSmoothing::PrepareDrawing();
    return StepSmoothing::DrawnMatrix(object).Position();
  };
  Vector3 last = drawn(camera);
  float exactZ = camera.Position().z;
  int stalls = 0;
  for (int frame = 0; frame < 30; ++frame) {
    PointAt(game->AimX());
    RunFrames(1);
    EXPECT_NEAR(drawn(camera).z - last.z, game->FrogObject()->GetComponent<RigidBody>()->Velocity().z / 60, 0.005f);
    EXPECT_NEAR(drawn(*game->FrogObject()).z - drawn(camera).z, 2, 1e-3f);
    stalls += camera.Position().z == exactZ;
    exactZ = camera.Position().z;
    last = drawn(camera);
  }
  EXPECT_EQ(stalls, 5) << "the camera itself stands still in one frame of six";
}

TEST_F(LilyPadScene, AThornTouchedJustAfterALaunchStillEndsTheGame) {
  RunSeconds(10.2f);
  Tap();
  PlayFor(1.5f);
  const Weak<SceneObject> pad = sources.Instantiate("{from: /delivered/scenes/lilypad/_pieces/Spike}", game->Object());
  pad->SetLocalPosition({5, 0, 0});
  const int landed = game->Model().distance;
  while (game->Model().distance == landed) PlayFor(1.0f / 60);
  Contact thorn;
  thorn.object = pad->FindChild("Spike");
  TheFrog()->OnContactEnter(thorn);
  EXPECT_TRUE(TheFrog()->amIDone);
  const float forward = game->FrogObject()->GetComponent<RigidBody>()->Velocity().z;
  EXPECT_LT(forward, 2.5f) << "the hop to death is short of the next pad";
  RunSeconds(5);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0].exit, 1);
  EXPECT_EQ(host->reports[0].level, landed + 1);
}

// A shrink flower taken while the pads are at their smallest shrinks no further, but it takes the pads that came up
// since, at their full size, down with the rest.
TEST_F(LilyPadScene, AShrinkAtTheSmallestTakesDownThePadsSpawnedSinceTheLast) {
  for (int i = 0; i < 3; ++i) game->TriggerHit("shrink");
  game->HitPad();
  const Weak<SceneObject> fresh = game->PadObject(game->Model().padRows.back().front().id);
  const Weak<SceneObject> older = game->PadObject(game->Model().padRows[1].front().id);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(fresh->LocalScale().x, 0.25f) << "a row spawned while the pads are shrunk keeps its own size";
  EXPECT_FLOAT_EQ(older->LocalScale().x, 0.1f);
  game->TriggerHit("shrink");
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(fresh->LocalScale().x, 0.1f);
  EXPECT_FLOAT_EQ(older->LocalScale().x, 0.1f);
  EXPECT_EQ(game->Model().numUntilShrinkOver, 6);
}

TEST_F(LilyPadScene, TheQuitButtonReportsExitTwo) {
  RunSeconds(3);
  game->ExitGame();
  RunFrames(2);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0].exit, 2);
  EXPECT_EQ(host->endScreens.size(), 1u);
}

// Whatever drifts into a bounce flower other than the frog, a pad or another pickup, scores nothing: a lone pad that
// drifts carries its flower, whose trigger then meets the pad's own colliders.
TEST_F(LilyPadScene, TheBounceFlowerAndTheFlyScoreOnlyForTheFrogAndOnlyOnce) {
  const Weak<SceneObject> drifting =
      sources.Instantiate("{from: /delivered/scenes/lilypad/_pieces/Growth}", game->Object());
  drifting->SetLocalPosition({0, 0, 30});
  const Weak<LilyPad> lily = drifting->FindChild("tempPad")->GetComponent<LilyPad>();
  lily->lilyPadController = game;
  lily->isMoving = true;
  RunSeconds(2);
  EXPECT_EQ(game->Model().distance, 0);
  EXPECT_EQ(game->Model().score, 0);

  const Weak<SceneObject> pad = sources.Instantiate("{from: /delivered/scenes/lilypad/_pieces/Growth}", game->Object());
  pad->FindChild("tempPad")->GetComponent<LilyPad>()->lilyPadController = game;
  RunFrames(1);
  const Weak<SceneObject> flower = pad->FindChild("BounceFlower");
  const Weak<Collider> stranger = pad->FindChild("tempPad")->GetComponent<Collider>();
  const Weak<Collider> frog = game->FrogObject()->GetComponent<Collider>();
  Physics::RaiseTriggerEnter(flower, stranger);
  EXPECT_EQ(game->Model().distance, 0);
  Physics::RaiseTriggerEnter(flower, frog);
  Physics::RaiseTriggerEnter(flower, frog);
  EXPECT_EQ(game->Model().distance, 2);
  EXPECT_EQ(game->Model().score, 3);

  const Weak<SceneObject> coin = sources.Instantiate("{from: /delivered/scenes/lilypad/_pieces/Coin}", game->Object());
  coin->FindChild("tempPad")->GetComponent<LilyPad>()->lilyPadController = game;
  RunFrames(1);
  const Weak<SceneObject> fly = coin->FindChild("Fly");
  Physics::RaiseTriggerEnter(fly, frog);
  Physics::RaiseTriggerEnter(fly, frog);
  EXPECT_EQ(game->Model().score, 13);
}

// A scene may give the game its own tuning values in place of those it is built with, also for a play that the frame
// lays out again from its seed.
TEST(LilyPadTunedScene, TakesTheTuningValuesThatItsSceneGives) {
  TestContent sources;
  Scenes::LoadNow(sources.MakeTemplate(R"({from: /delivered/scenes/lilypad/LilyPad, /Game: {LilyPad.LilyPadController: {
      coinScore: 7, padHitScore: 2, maxMulti: 2, forwardSpeed: 4, hopAngle: 60}}})"));
  RunFrames(1);
  const Weak<LilyPadController> game = FindInScene<LilyPadController>();
  const Ref<FakeGameHost> host = New<FakeGameHost>();
  host->Start(*game);
  const LilyPond& pond = game->Model();
  EXPECT_FLOAT_EQ(pond.padRows[2].front().z - pond.padRows[1].front().z, 3) << "rows forwardSpeed x hopTime apart";
  EXPECT_FLOAT_EQ(pond.constants.hopAngle, 60);
  game->TriggerHit("coin");
  EXPECT_EQ(pond.score, 7);
  for (int i = 0; i < 3; ++i) game->TriggerHit("multi");
  EXPECT_FLOAT_EQ(pond.scoreMultiplier, 2);
  game->HitPad();
  EXPECT_EQ(pond.score, 11);
}

// The pads of the random rows are the scene's to choose, kind by kind.
TEST(LilyPadTunedScene, RandomRowsTakeTheirPadsFromTheScenesLists) {
  TestContent sources;
  Scenes::LoadNow(sources.MakeTemplate(R"({from: /delivered/scenes/lilypad/LilyPad, /Game: {LilyPad.LilyPadController: {
      simplePlatformList: [Coin], hazardPlatformList: [CoinSpike], bonusPlatformList: [Bullseye]}}})"));
  RunFrames(1);
  LilyPond& pond = FindInScene<LilyPadController>()->Model();
  std::set<Pad> simple, all;
  pond.distance = 15;
  for (int i = 0; i < 50; ++i) simple.insert(pond.GetPad());
  pond.distance = 40;
  for (int i = 0; i < 200; ++i) all.insert(pond.GetPad());
  EXPECT_EQ(simple, std::set<Pad>{Pad::Coin});
  EXPECT_EQ(all, (std::set<Pad>{Pad::Coin, Pad::CoinSpike, Pad::Bullseye}));
}

}  // namespace
}  // namespace pelluna::LilyPad
