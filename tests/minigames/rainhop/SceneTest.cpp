// The rain-hop scene as the frame hosts it, with no arcade, quest or session behind it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/diagnostics/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/common/SoundSheduler.h"
#include "minigames/rainhop/Instruction.h"
#include "minigames/rainhop/LevelController.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/minigames/support/FakeGameHost.h"
#include "tools/content/TestContent.h"

namespace pelluna::RainHop {
namespace {

class RainHopScene : public testing::Test {
 protected:
  RainHopScene() {
    Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/rainhop/RainHop}"));
    RunFrames(1);
    game = FindInScene<LevelController>();
    host->pointRatio = 75;
    host->Start(*game);
    game->StartGame();
    RunFrames(30);
  }

  int Count(std::string_view name) {
    int count = 0;
    for (const Weak<SceneObject>& each : SceneObject::Find("Pond")->Children()) count += each->Name() == name;
    return count;
  }

  TestContent sources;
  const Ref<FakeGameHost> host = New<FakeGameHost>();
  Weak<LevelController> game;
};

TEST_F(RainHopScene, ShowsTheFirstLevelWithTheFrogOnItsRock) {
  EXPECT_EQ(Count("lily"), 42);
  EXPECT_EQ(Count("rock"), 2);
  EXPECT_EQ(Count("mushroom"), 6);
  const Weak<SceneObject> frog = SceneObject::Find("Frog");
  ASSERT_TRUE(frog->IsActive());
  EXPECT_NEAR(frog->Position().x, 1.1f, 1e-4f);
  EXPECT_TRUE(game->Model().frog.canJump);
}

// The meadow and the two water layers are laid once along the whole pond from where the frog first stands (x 1.1):
// 17 meadow tiles from 2.125 left of it, 14.375 apart, and 20 tiles of each water layer from 3.41 left of it, 11.98
// apart.
TEST_F(RainHopScene, TheMeadowAndTheWaterAreLaidFromWhereTheFrogFirstStands) {
  struct Layer {
    int sortingOrder;
    size_t count;
    float first, step, y;
  };
  for (const Layer& layer :
       {Layer{-10, 17, -1.025f, 14.375f, 0.2f}, Layer{-5, 20, -2.31f, 11.98f, 1.6f}, Layer{8, 20, -2.31f, 11.98f, 0}}) {
    std::vector<Vector3> tiles;
    for (const Weak<SceneObject>& each : SceneObject::Find("Pond")->Children())
      if (const Weak<SceneObject> look = each->FindChild("Look"))
        if (const Weak<SpriteRenderer> sprite = look->GetComponent<SpriteRenderer>();
            sprite && sprite->sortingOrder == layer.sortingOrder)
          tiles.push_back(each->LocalPosition());
    ASSERT_EQ(tiles.size(), layer.count) << layer.sortingOrder;
    std::sort(tiles.begin(), tiles.end(), [](const Vector3& a, const Vector3& b) { return a.x < b.x; });
    for (size_t i = 0; i < tiles.size(); ++i) {
      EXPECT_NEAR(tiles[i].x, layer.step * static_cast<float>(i) + layer.first, 1e-3f)
          << layer.sortingOrder << " " << i;
      EXPECT_NEAR(tiles[i].y, layer.y, 1e-4f) << layer.sortingOrder << " " << i;
    }
  }
}

TEST_F(RainHopScene, TheCloseButtonReportsOnceWithNoLevelAndNoExitCode) {
  game->Model().score = 150;
  game->Close();
  game->Close();
  RunFrames(2);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0], (FakeGameHost::Sent{150, 0, 0, 0}));
  EXPECT_EQ(game->CalculateCashForPoints(150), 2);
  EXPECT_EQ(host->endScreens.size(), 1u);
  EXPECT_EQ(Count("lily"), 0);
}

// Each time the pond comes back its banner begins opaque, also when the frog drowned while the last one faded.
TEST_F(RainHopScene, TheLevelBannerComesBackOpaqueAfterAQuickDrowning) {
  Pond& pond = game->Model();
  const Weak<Label> banner = SceneObject::Find("InGameScreen/Banner")->GetComponent<Label>();
  pond.frog.standing = nullptr;
  pond.frog.position.y = -1;
  RunFrames(1);
  ASSERT_FALSE(pond.frog.active);
  ASSERT_TRUE(RunUntil([&] { return !pond.playing; }, 3));
  ASSERT_TRUE(RunUntil([&] { return pond.playing; }, 1));
  RunFrames(1);
  ASSERT_TRUE(banner->Object()->IsActive());
  EXPECT_EQ(banner->GetColor().a, 1);
  RunSeconds(1.9f);
  EXPECT_EQ(banner->GetColor().a, 1) << "it stays opaque for 2 s";
  RunSeconds(1);
  EXPECT_LT(banner->GetColor().a, 0.7f);
}

// The meadow and the water go with the rest of the pond when a game ends, and come back with the next one.
TEST_F(RainHopScene, TheMeadowAndTheWaterGoWithThePond) {
  const auto shown = [] {
    int count = 0;
    for (const Weak<SceneObject>& each : SceneObject::Find("Pond")->Children())
      if (const Weak<SceneObject> look = each->FindChild("Look"))
        if (const Weak<SpriteRenderer> sprite = look->GetComponent<SpriteRenderer>())
          count += (sprite->sortingOrder == -10 || sprite->sortingOrder == -5 || sprite->sortingOrder == 8) &&
                   look->IsActive();
    return count;
  };
  EXPECT_EQ(shown(), 57);
  game->Close();
  RunFrames(1);
  EXPECT_EQ(shown(), 0);
  game->StartGame();
  RunFrames(1);
  EXPECT_EQ(shown(), 57);
}

// After the tenth level the pond goes and the dark stays, with nothing reported, until the player closes the game.
TEST_F(RainHopScene, AfterTheTenthLevelTheDarkStaysUntilTheCloseButtonReportsTheGame) {
  Pond& pond = game->Model();
  const auto finish = [&] {
    for (const auto& piece : pond.pieces)
      if (piece->kind == Piece::Finish) pond.frog.position = {piece->x, piece->y + 1};
    pond.frog.standing = nullptr;
  };
  const auto dressed = [] {
    const Weak<SceneObject> house = SceneObject::Find("Pond/finish");
    return house->FindChild("Last")->IsActiveSelf() && !house->FindChild("Look")->IsActiveSelf();
  };
  EXPECT_FALSE(dressed());
  pond.constants.levelID = 8;
  finish();
  RunSeconds(6);
  ASSERT_EQ(pond.constants.levelID, 9);
  ASSERT_TRUE(pond.playing);
  EXPECT_TRUE(dressed());
  EXPECT_EQ(host->reports.size(), 0u);
  finish();
  RunSeconds(10);
  EXPECT_FALSE(pond.playing);
  EXPECT_EQ(Count("lily"), 0);
  EXPECT_FALSE(pond.frog.active);
  EXPECT_TRUE(SceneObject::Find("Dusk/Dark")->IsActive());
  EXPECT_EQ(host->reports.size(), 0u);
  const int score = pond.score;
  ASSERT_GT(score, 0);
  game->Close();
  game->Close();
  RunFrames(2);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0].score, score);
  EXPECT_EQ(host->endScreens.size(), 1u);
}

// The aim is the angle from straight up, either way: a pointer that moves up and to the left of the frog once the
// charge has begun to its right aims as far up to the right.
TEST_F(RainHopScene, APointerUpAndLeftOfTheFrogAimsAsFarUpToTheRight) {
  const Weak<Camera> camera = SceneObject::Find("Main Camera")->GetComponent<Camera>();
  const Point frog = game->Model().frog.position;
  const auto pointAt = [&](float dx, float dy) {
    const Vector3 at = camera->WorldToScreenPoint({frog.x + dx, frog.y + dy, -3});
    Input::Post(input_event::MouseMoved{{at.x, at.y}});
  };
  pointAt(3, 3);
  Input::Post(input_event::MouseButtonChanged{MouseButton::Left, true});
  RunFrames(1);
  EXPECT_NEAR(SceneObject::Find("Arrow")->LocalEulerAngles().z, 315, 0.5f);
  pointAt(-2, 2 * std::sqrt(3.0f));
  RunFrames(1);
  EXPECT_NEAR(SceneObject::Find("Arrow")->LocalEulerAngles().z, 330, 0.5f);
  Input::Post(input_event::MouseButtonChanged{MouseButton::Left, false});
  RunFrames(1);
}

// While Shift is held the arrow keys turn the aim and only the space key charges: a press of the pointer then shows
// the arrow but fills nothing.
TEST_F(RainHopScene, WhileShiftIsHeldOnlyTheSpaceKeyCharges) {
  Input::Post(input_event::KeyChanged{Key::LeftShift, true});
  Input::Post(input_event::MouseButtonChanged{MouseButton::Left, true});
  RunFrames(20);
  EXPECT_TRUE(SceneObject::Find("Arrow"));
  EXPECT_EQ(game->Power(), 0);
  Input::Post(input_event::KeyChanged{Key::Space, true});
  RunFrames(20);
  EXPECT_GT(game->Power(), 0.2f);
  Input::Post(input_event::KeyChanged{Key::Space, false});
  Input::Post(input_event::MouseButtonChanged{MouseButton::Left, false});
  Input::Post(input_event::KeyChanged{Key::LeftShift, false});
  RunFrames(1);
}

// The power fills the arrow from its base, where the frog sits, toward its tip, and at full power it fills the arrow's
// length without standing out of either end.
TEST_F(RainHopScene, ThePowerFillsTheArrowFromItsBaseTowardItsTip) {
  Input::Post(input_event::KeyChanged{Key::Space, true});
  RunSeconds(0.6f);
  const Weak<SceneObject> arrow = SceneObject::Find("Arrow");
  // Where a drawing below the arrow begins and ends along the arrow's length.
  const auto span = [&](std::string_view path) {
    const Weak<SpriteRenderer> look = arrow->FindChild(path)->FindInChildren<SpriteRenderer>(Inactive::Include);
    float at = 0, scale = 1;
    for (Weak<SceneObject> each = look->Object(); each && each.Get() != arrow.Get(); each = each->Parent()) {
      at = each->LocalPosition().y + each->LocalScale().y * at;
      scale *= each->LocalScale().y;
    }
    const Bounds area = look->LocalBounds();
    return std::pair{at + scale * area.Min().y, at + scale * area.Max().y};
  };
  const auto [base, tip] = span("Outline");
  const auto [halfFrom, halfTo] = span("Fill");
  RunSeconds(0.62f);
  ASSERT_GE(game->Power(), 1);
  const auto [fullFrom, fullTo] = span("Fill");
  Input::Post(input_event::KeyChanged{Key::Space, false});
  RunFrames(1);
  EXPECT_NEAR(halfFrom, fullFrom, 1e-4f) << "the fill grows from one end";
  EXPECT_GE(fullFrom, base);
  EXPECT_LT(fullFrom - base, 0.1f * (tip - base));
  EXPECT_LE(fullTo, tip);
  EXPECT_GT(fullTo - fullFrom, 0.8f * (tip - base));
  EXPECT_NEAR(halfTo - halfFrom, 0.5f * (fullTo - fullFrom), 0.05f * (tip - base));
}

// A press made while the frog is in the air charges nothing until it lands; held on, it charges from the landing, and
// its release hops. The pointer and the space key alike.
TEST_F(RainHopScene, APressHeldThroughTheLandingChargesFromTheLandingOn) {
  const Weak<Camera> camera = SceneObject::Find("Main Camera")->GetComponent<Camera>();
  const struct {
    const char* name;
    std::function<void(bool)> hold;
  } presses[] = {
      {"pointer", [](bool down) { Input::Post(input_event::MouseButtonChanged{MouseButton::Left, down}); }},
      {"space", [](bool down) { Input::Post(input_event::KeyChanged{Key::Space, down}); }},
  };
  Pond& pond = game->Model();
  for (const auto& press : presses) {
    SCOPED_TRACE(press.name);
    ASSERT_TRUE(RunUntil([&] { return pond.frog.standing && pond.frog.canJump; }, 5));
    const Vector3 at = camera->WorldToScreenPoint({pond.frog.position.x + 2, pond.frog.position.y + 2, -3});
    Input::Post(input_event::MouseMoved{{at.x, at.y}});
    pond.SimpleJump();
    RunFrames(2);
    ASSERT_TRUE(pond.frog.jumping);
    press.hold(true);
    RunFrames(2);
    EXPECT_EQ(game->Power(), 0);
    ASSERT_TRUE(RunUntil([&] { return !pond.frog.jumping; }, 5));
    // Low enough for the short hop, which lands on the next pad.
    RunSeconds(0.2f);
    EXPECT_NEAR(game->Power(), 0.2f / 1.2f, 0.03f);
    EXPECT_EQ(pond.frog.fillamount, game->Power());
    press.hold(false);
    RunFrames(1);
    EXPECT_TRUE(pond.frog.jumping) << "the release hops";
    EXPECT_EQ(game->Power(), 0);
  }
}

// A missing sound is named in the log; one that is there plays and comes back also when the stored switch keeps it
// silent.
TEST_F(RainHopScene, ASoundIsFoundByItsClipAndAMissingOneIsNamedInTheLog) {
  const Weak<SoundSheduler> sounds = FindInScene<SoundSheduler>();
  std::vector<std::string> errors;
  const Log::Listener log([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  EXPECT_FALSE(sounds->PlaySound("frog_croak"));
  EXPECT_EQ(errors, std::vector<std::string>{"Can't find frog_croak sound"});
  sounds->SetSoundsState(false);
  const Weak<AudioSource> rain = sounds->PlaySound("rain_downpour");
  ASSERT_TRUE(rain);
  EXPECT_FALSE(rain->IsPlaying());
  sounds->SetSoundsState(true);
  EXPECT_TRUE(sounds->PlaySound("rain_downpour")->IsPlaying());
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(RainHopScene, TheFrogFliesOnItsDynamicBodyAndRestsOnThePadItLandsOn) {
  Pond& pond = game->Model();
  const Weak<RigidBody2D> body = SceneObject::Find("Frog Feet")->GetComponent<RigidBody2D>();
  ASSERT_EQ(body->GetBodyType(), BodyType2D::Dynamic);
  EXPECT_EQ(body->Mass(), Pond::kMass);
  ASSERT_TRUE(pond.frog.canJump);
  const Point from = pond.frog.position;
  std::vector<std::string> contacts;
  const Log::Listener log([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Debug && line.starts_with("col with :")) contacts.emplace_back(line);
  });
  pond.frog.fillamount = 0.6f;
  pond.Jump({from.x + 1, from.y + 1});
  RunFrames(3);
  // 0.6 of the full strength, by 1.22, along 45 degrees; gravity pulls only downward.
  EXPECT_NEAR(body->Velocity().x, 0.6f * pond.jumpForce * 1.22f * 0.70710677f / Pond::kMass, 1e-3f);
  EXPECT_LT(body->Velocity().y, body->Velocity().x);
  EXPECT_GT(pond.frog.position.x, from.x);
  EXPECT_NEAR(pond.frog.position.x, body->Position().x, 1e-4f);
  EXPECT_NEAR(SceneObject::Find("Frog")->Position().x, body->Position().x, 1e-4f);
  ASSERT_TRUE(RunUntil([&] { return pond.frog.standing != nullptr; }, 5));
  EXPECT_TRUE(pond.frog.onLily);
  EXPECT_EQ(contacts, std::vector<std::string>{"col with :" + pond.frog.standing->name});
  EXPECT_NEAR(pond.frog.position.x, pond.frog.standing->x, pond.frog.standing->halfWidth);
  RunFrames(2);
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_NEAR(body->Position().y, pond.frog.position.y, 1e-3f);
  EXPECT_TRUE(pond.frog.active);
}

TEST_F(RainHopScene, TheWaterSplashesUpWhereTheFrogFellInAndSettles) {
  Pond& pond = game->Model();
  Weak<SceneObject> splash;
  for (const Weak<SpriteRenderer>& each : FindAllInScene<SpriteRenderer>(Inactive::Include))
    if (each->Object()->Name() == "Splash") splash = each->Object();
  ASSERT_TRUE(splash);
  ASSERT_FALSE(splash->IsActive());
  pond.frog.standing = nullptr;
  pond.frog.position = {6, -1};
  RunFrames(2);
  ASSERT_FALSE(pond.frog.active);
  ASSERT_TRUE(splash->IsActive());
  EXPECT_NEAR(splash->Position().x, 6, 0.1f);
  RunSeconds(1.8f);
  EXPECT_FALSE(splash->IsActive());
  EXPECT_TRUE(RunUntil([&] { return pond.frog.active; }, 3));
  EXPECT_FALSE(splash->IsActive());
}

// The rain's dark sky goes with the pond: a restart in the rain brings the frog back under a clear sky, and the next
// rain darkens it from clear again.
TEST_F(RainHopScene, TheDarkSkyGoesWithThePondAndComesBackClear) {
  Pond& pond = game->Model();
  const Weak<Darkscreen> sky = FindInScene<Darkscreen>();
  pond.StartRain();
  RunSeconds(4);
  ASSERT_TRUE(sky->IsDarkscreenActive());
  ASSERT_GT(sky->DarkscreenColorA(), 0.9f);
  pond.frog.finished = false;
  pond.frog.standing = nullptr;
  pond.frog.position.y = -1;
  ASSERT_TRUE(RunUntil([&] { return !pond.playing; }, 3));
  RunFrames(1);
  EXPECT_FALSE(sky->IsDarkscreenActive());
  ASSERT_TRUE(RunUntil([&] { return pond.playing; }, 1));
  RunFrames(1);
  EXPECT_FALSE(sky->IsDarkscreenActive()) << "the restarted pond is under a clear sky";
  pond.StartRain();
  RunFrames(2);
  ASSERT_TRUE(sky->IsDarkscreenActive());
  EXPECT_LT(sky->DarkscreenColorA(), 0.1f);
}

// The pond's dark sky, which pauses the random checks for rain, clears with the sky on the screen, also when a new
// rain's look cut its clearing short: the Z and X keys show and stop the look.
TEST_F(RainHopScene, ThePondsDarkSkyClearsWithTheSkyOnTheScreen) {
  Pond& pond = game->Model();
  pond.rainCheck = 0;  // no random rain during the test
  const Weak<Darkscreen> sky = FindInScene<Darkscreen>();
  const auto press = [](Key key) {
    Input::Post(input_event::KeyChanged{key, true});
    RunFrames(1);
    Input::Post(input_event::KeyChanged{key, false});
  };
  press(Key::Z);
  RunSeconds(1);
  press(Key::X);
  RunSeconds(1);
  press(Key::Z);
  RunSeconds(1);
  press(Key::X);
  ASSERT_TRUE(sky->IsDarkscreenActive());
  int apart = 0, frames = 0;
  for (; sky->IsDarkscreenActive() && frames < 300; ++frames) {
    apart += pond.DarkSky() != sky->IsDarkscreenActive();
    RunFrames(1);
  }
  EXPECT_NEAR(frames / 60.0f, 2, 0.05f) << "2 s of the clearing were left";
  EXPECT_LE(apart, 2) << "frames in which the pond and the screen disagree";
  EXPECT_FALSE(pond.DarkSky());
}

TEST(RainHopScreens, HowToPlayTurnsThroughItsThreePagesAndLeadsBackToTheStart) {
  TestContent sources;
  Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/rainhop/RainHop}"));
  RunFrames(1);
  const Weak<ScreenSwitcher> screens = FindInScene<ScreenSwitcher>();
  const Weak<Instruction> pages = FindInScene<Instruction>(Inactive::Include);
  const Weak<SceneObject> start = SceneObject::Find("StartScreen"), how = pages->Object();
  ASSERT_TRUE(start->IsActiveSelf());
  EXPECT_FALSE(how->IsActiveSelf());
  screens->ShowScreen("InstructionScreen");
  EXPECT_FALSE(start->IsActiveSelf());
  ASSERT_TRUE(how->IsActiveSelf());
  const auto shown = [&] {
    std::string names;
    for (const char* page : {"First", "Second", "Third"})
      if (how->FindChild(page)->IsActiveSelf()) names += page;
    return names;
  };
  EXPECT_EQ(shown(), "First");
  pages->ShowSecondPage();
  EXPECT_EQ(shown(), "Second");
  pages->ShowThirdPage();
  EXPECT_EQ(shown(), "Third");
  pages->ShowSecondPage();
  EXPECT_EQ(shown(), "Second");
  screens->ShowScreen("StartScreen");
  EXPECT_TRUE(start->IsActiveSelf());
  // Opened again, it begins at its first page.
  screens->ShowScreen("InstructionScreen");
  EXPECT_EQ(shown(), "First");
  World::Reset();
}

}  // namespace
}  // namespace pelluna::RainHop
