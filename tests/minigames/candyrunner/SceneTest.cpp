// The candy runner's scene with a fake host in place of the arcade and its quest.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "client/shell/loaders/LoadingScreenManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/StoredSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StepSmoothing.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/candyrunner/CandyDieEffect.h"
#include "minigames/candyrunner/Constant.h"
#include "minigames/candyrunner/Game.h"
#include "protocol/bus/NotificationService.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/minigames/support/FakeGameHost.h"
#include "tools/content/TestContent.h"

namespace pelluna::SweetDash {
namespace {

class CandyScene : public testing::Test {
 protected:
  CandyScene() {
    Scenes::LoadNow(content.MakeTemplate("{from: /delivered/scenes/candyrunner/CandyRunner}"));
    game = FindInScene<Game>(Inactive::Include);
    sounds = FindInScene<SoundSheduler>(Inactive::Include);
    host->pointRatio = 10;
    host->Start(*game);
    game->StartGame();
  }
  ~CandyScene() override { StoredSettings::DeleteAll(); }

  Weak<AudioSource> Source(const char* name) const {
    return SceneObject::Find(std::string("Sounds/") + name)->GetComponent<AudioSource>();
  }

  TestContent content;
  const Ref<FakeGameHost> host = New<FakeGameHost>();
  Weak<Game> game;
  Weak<SoundSheduler> sounds;
};

// A scene opened on its own hears no loading screen go: its start menu stays up until its button starts the run, and
// news of the loading screen that comes later does not start it again.
TEST(CandyMenu, WithNoNewsOfTheLoadingScreenThePlayButtonStartsTheRunOnce) {
  TestContent content;
  Scenes::LoadNow(content.MakeTemplate("{from: /delivered/scenes/candyrunner/CandyRunner}"));
  const Ref<FakeGameHost> host = New<FakeGameHost>();
  const Weak<Game> game = FindInScene<Game>(Inactive::Include);
  host->Start(*game);
  RunSeconds(1);
  const Weak<SceneObject> menu = SceneObject::Find("Menu");
  ASSERT_TRUE(menu);
  EXPECT_TRUE(menu->IsActive());
  EXPECT_FALSE(SceneObject::Find("Hero")) << "the run began by itself";
  const Weak<SceneObject> play = menu->FindChild("Play");
  ASSERT_TRUE(play);
  play->GetComponent<Button>()->Click();
  RunFrames(1);
  EXPECT_FALSE(menu->IsActive());
  EXPECT_TRUE(SceneObject::Find("Hud"));
  game->Run().Press();
  RunSeconds(1);
  ASSERT_GT(game->Run().HeroDistance(), 0);
  ASSERT_NE(game->Run().state, CandyRun::IDLE);
  NotificationService<bool>::Notify(LoadingScreenManager::kLoadingScreenFinished, true);
  RunFrames(1);
  EXPECT_NE(game->Run().state, CandyRun::IDLE) << "the run started again";
  StoredSettings::DeleteAll();
}

TEST_F(CandyScene, TheRunShowsItsPiecesAndAQuitIsReportedOnceWithItsScore) {
  game->Run().Press();
  RunSeconds(1);
  EXPECT_TRUE(SceneObject::Find("Hero")->IsActiveSelf());
  EXPECT_GT(SceneObject::Find("World")->Children().size(), 5u);
  const int points = game->Run().GetPoints(), metres = game->Run().HeroDistance();
  ASSERT_GT(points, 0);
  ASSERT_GT(metres, 0);
  EXPECT_TRUE(Source("Music")->IsPlaying());
  game->Quit();
  game->Quit();
  RunFrames(2);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0], (FakeGameHost::Sent{points, metres, GameView::QUIT_GAME, 0}));
  EXPECT_EQ(host->endScreens.size(), 1u);
  EXPECT_EQ(game->GetScore({}), points);
  // The world is cleared behind the end screen, and the music fades out.
  RunSeconds(2.5f);
  EXPECT_TRUE(SceneObject::Find("World")->Children().empty());
  EXPECT_EQ(Source("Music")->Volume(), 0);
}

TEST_F(CandyScene, AFingerHeldThroughACollapseRunsOnAtTheReviveAndLiftingItEndsTheJump) {
  Input::Post(input_event::FingerChanged{1, {640, 300}, true});
  RunFrames(1);
  EXPECT_EQ(game->Run().state, CandyRun::JUMP);
  // A held finger presses in every frame: once the revive has let go of the jump, it starts the run again.
  ASSERT_TRUE(RunUntil([&] { return game->Run().GetLives() == 2; }, 20));
  RunFrames(1);
  EXPECT_EQ(game->Run().state, CandyRun::JUMP);
  EXPECT_TRUE(game->Run().activeJump);
  Input::Post(input_event::FingerChanged{1, {640, 300}, false});
  RunFrames(1);
  EXPECT_FALSE(game->Run().activeJump);
}

// The hero moves in the engine's physics steps of 0.02 s, not in frames: a held jump has been lifted for a whole
// number of them, whatever the frame rate.
TEST_F(CandyScene, TheHeroMovesInThePhysicsSteps) {
  game->Run().Press();
  RunFrames(3);
  const float held = game->Run().jumpTimer / Time::PhysicsDelta();
  EXPECT_GT(held, 0.5f);
  EXPECT_NEAR(held, std::round(held), 1e-3f) << game->Run().jumpTimer;
}

// The camera, the hero and the hills that it carries move in the steps, five frames in six at 60 frames a second, but
// they are drawn moving in every frame by as much, and the hero keeps his place on the screen.
TEST_F(CandyScene, TheRunIsDrawnMovingEvenlyThoughItMovesInSteps) {
  game->Run().Press();
  RunSeconds(1);
  const Weak<SceneObject> eye = SceneObject::Find("Main Camera"), hero = SceneObject::Find("Hero");
  const Weak<SceneObject> hill = SceneObject::Find("Main Camera/Fon/Front")->Children().back();
  const auto drawnX = [](const SceneObject& object) {
    StepSmoothing::PrepareDrawing();
    return StepSmoothing::DrawnMatrix(object).Position().x;
  };
  float exact = eye->Position().x, drawn = drawnX(*eye), hillX = drawnX(*hill);
  const float onScreen = drawnX(*hero) - drawn;
  int stalls = 0;
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames();
    ASSERT_TRUE(hill) << frame;
    if (eye->Position().x == exact) ++stalls;
    const float move = drawnX(*eye) - drawn;
    EXPECT_NEAR(move, game->Run().speed.x / 60, 0.02f) << frame;
    EXPECT_NEAR(drawnX(*hill) - hillX, move / 2, 0.01f) << "the front hills go by at half the camera's pace";
    EXPECT_NEAR(drawnX(*hero) - drawnX(*eye), onScreen, 0.01f) << frame;
    exact = eye->Position().x;
    drawn = drawnX(*eye);
    hillX = drawnX(*hill);
  }
  EXPECT_EQ(stalls, 5) << "the camera itself stands still in one frame of six";
}

// A hero who has collapsed on the ground lies on it, not over it.
TEST_F(CandyScene, ACollapsedHeroLiesOnTheGround) {
  CandyRun& run = game->Run();
  run.state = CandyRun::RUN;
  run.speed.x = run.constant.MIN_HERO_X_SPEED - 0.05f;
  RunFrames(20);
  ASSERT_EQ(run.state, CandyRun::DEAD);
  ASSERT_NEAR(run.hero.y, 0, 0.01f);
  const Bounds look = SceneObject::Find("Hero")->GetComponent<SpriteRenderer>()->WorldBounds();
  EXPECT_NEAR(look.center.y - look.extents.y, 0, 0.1f);
}

// In its last two seconds the dino helmet blinks: its picture is at three quarters whenever the tenths of a second
// left, counted modulo 4, come to 1, and whole otherwise.
TEST_F(CandyScene, TheHelmetBlinksInItsLastTwoSeconds) {
  CandyRun& run = game->Run();
  run.Press();
  RunFrames(2);
  run.EnableBonus(CandyRun::DINO);
  const Weak<SpriteRenderer> look = SceneObject::Find("Hero")->FindChild("Helmet")->GetComponent<SpriteRenderer>();
  std::set<float> seen;
  ASSERT_TRUE(RunUntil(
      [&] {
        RunFrames(1);
        if (run.dinoTimer <= 2 && run.dinoBonus) {
          EXPECT_EQ(look->GetColor().a, static_cast<int>(run.dinoTimer * 10) % 4 == 1 ? 0.75f : 1.0f) << run.dinoTimer;
          seen.insert(look->GetColor().a);
        }
        return !run.dinoBonus;
      },
      8));
  EXPECT_EQ(seen, (std::set<float>{0.75f, 1.0f}));
}

// The hero waits at the speed that fills the bar to 0.6, a yellow one, and the bar says so before the first frame.
TEST_F(CandyScene, TheSpeedBarShowsTheWaitingHerosSpeedFromTheStart) {
  const Weak<Image> bar = SceneObject::Find("Hud/Speed/Fill")->GetComponent<Image>();
  const Color shown = bar->GetColor();
  EXPECT_FLOAT_EQ(bar->Fill(), 0.6f);
  RunFrames(2);
  ASSERT_EQ(game->Run().GetSpeed(), 0.6f);
  EXPECT_EQ(bar->GetColor(), shown);
}

// The bar takes its three colours from the scene: over 0.7 the first, over 0.3 the second, else the third.
TEST_F(CandyScene, TheSpeedBarTakesItsColoursFromTheScene) {
  Scenes::LoadNow(content.MakeTemplate(R"({from: /delivered/scenes/candyrunner/CandyRunner,
      /Game: {SweetDash.Game: {greenColor: 0000ff, yellowColor: 00ffff, redColor: ff00ff}}})"));
  game = FindInScene<Game>(Inactive::Include);
  host->Start(*game);
  game->StartGame();
  const Weak<Image> bar = SceneObject::Find("Hud/Speed/Fill")->GetComponent<Image>();
  const Color blue(0, 0, 1), cyan(0, 1, 1), magenta(1, 0, 1);
  EXPECT_EQ(bar->GetColor(), cyan);
  CandyRun& run = game->Run();
  const float slowest = run.constant.MIN_HERO_X_SPEED, fastest = run.constant.MAX_HERO_X_SPEED;
  for (const float share : {0.95f, 0.5f, 0.05f}) {
    run.state = CandyRun::RUN;
    run.speed.x = slowest + (fastest - slowest) * share;
    RunFrames(1);
    const float shown = run.GetSpeed();
    EXPECT_EQ(bar->GetColor(), shown > 0.7f ? blue : shown > 0.3f ? cyan : magenta) << share << " " << shown;
    EXPECT_EQ(bar->GetColor(), share > 0.7f ? blue : share > 0.3f ? cyan : magenta) << share << " " << shown;
  }
}

// The counters read the run as it stands: a hero left of the start has run no distance, and the score and what it is
// worth follow his points.
TEST_F(CandyScene, TheCountersShowNoDistanceLeftOfTheStartAndTheScoreWithItsWorth) {
  const auto text = [](const char* path) { return SceneObject::Find(path)->GetComponent<Label>()->Text(); };
  game->Run().hero.x = -3;
  game->Run().points = 250;
  RunFrames(1);
  EXPECT_EQ(text("Hud/Bar/Distance/Text"), "Dist: 0 m");
  EXPECT_EQ(text("Hud/Bar/Score/Text"), "Score: 250");
  EXPECT_EQ(text("Hud/Cash/Text"), "25");
  game->Run().hero.x = 41.9f;
  RunFrames(1);
  EXPECT_EQ(text("Hud/Bar/Distance/Text"), "Dist: 41 m");
}

TEST_F(CandyScene, TheWorldIsBuiltOfTheScenesOwnPiecesAndEachOfThemCarriesTheGroundOn) {
  const Resources& pieces = game->Run().Pieces();
  EXPECT_NE(&pieces, &Resources::BuiltIn());
  for (const std::string name : {"darkGround", "DistanceSign", "DistanceSignSmall", "BonusMagneto", "BonusDino",
                                 "Bg1Ground", "Bg1ChangeGround", "Bg2Ground", "Bg2ChangeGround"})
    EXPECT_TRUE(pieces.itemSettings.contains(name)) << name;
  for (const LevelSet& point : pieces.chainSet)
    for (const std::string& name : point.chains) {
      ASSERT_TRUE(pieces.levelSettings.contains(name)) << name;
      const auto& items = pieces.levelSettings.at(name);
      EXPECT_TRUE(std::ranges::any_of(items, [](const auto& e) { return e.position.x > 0; })) << name;
      for (const LevelItemSettings& e : items)
        for (const std::string set : {"Bg1", "Bg2"})
          EXPECT_TRUE(pieces.itemSettings.contains(e.background ? set + e.id : e.id)) << name << " " << e.id;
    }
}

// A scene whose level resources are missing is built of the game's own pieces, which are the scene's own again: the
// same kinds, the same pieces, and spawn points at the same distances in the scene's metres.
TEST_F(CandyScene, TheGamesOwnPiecesAreTheScenesOwn) {
  const Resources& scene = game->Run().Pieces();
  const Resources& own = Resources::BuiltIn();
  ASSERT_EQ(own.chainSet.size(), scene.chainSet.size());
  for (size_t k = 0; k < own.chainSet.size(); ++k) {
    EXPECT_EQ(own.chainSet[k].distance, scene.chainSet[k].distance) << k;
    EXPECT_EQ(own.chainSet[k].chains, scene.chainSet[k].chains) << k;
  }
  ASSERT_EQ(own.itemSettings.size(), scene.itemSettings.size());
  for (const auto& [key, kind] : own.itemSettings) {
    ASSERT_TRUE(scene.itemSettings.contains(key)) << key;
    const ItemSettings& theirs = scene.itemSettings.at(key);
    EXPECT_EQ(std::tie(kind.type, kind.w, kind.h, kind.movieId),
              std::tie(theirs.type, theirs.w, theirs.h, theirs.movieId))
        << key;
  }
  ASSERT_EQ(own.levelSettings.size(), scene.levelSettings.size());
  for (const auto& [name, items] : own.levelSettings) {
    ASSERT_TRUE(scene.levelSettings.contains(name)) << name;
    const auto& theirs = scene.levelSettings.at(name);
    ASSERT_EQ(items.size(), theirs.size()) << name;
    for (size_t k = 0; k < items.size(); ++k) {
      EXPECT_EQ(items[k].id, theirs[k].id) << name << " " << k;
      EXPECT_EQ(items[k].position, theirs[k].position) << name << " " << k;
    }
  }
}

// In the scene a distance sign looks in the 2D physics for the ground under it, within the collider of its template:
// a sign 0.7 units past the end of the ground is a small one, a sign 0.3 units past it a big one.
TEST_F(CandyScene, ASignLooksForTheGroundUnderItWithinItsTemplatesCollider) {
  CandyRun& run = game->Run();
  ASSERT_TRUE(run.groundProbe);
  EXPECT_EQ(run.signColliderSize, Vector2(1, 1));
  std::vector<std::string> signs;
  const auto show = run.onAdded;
  run.onAdded = [&](const Item& item) {
    if (item.kind == Kind::Sign && item.distance >= 0) signs.push_back(item.picture);
    show(item);
  };
  run.groundX = 1e9f;
  for (const float gap : {0.7f, 0.3f}) {
    run.Place("Bg1Ground", run.signX - gap - 12, 0, true);
    run.hero.x = run.signX - run.camera.Width() + 0.5f;
    run.Frame(1.0f / 60);
  }
  EXPECT_EQ(signs, (std::vector<std::string>{"DistanceSignSmall", "DistanceSign"}));
}

// Whatever of the scene's pieces stands on the floor rests on it: not sunk into it, nor hanging over it.
TEST_F(CandyScene, WhatStandsOnTheFloorOfTheScenesPiecesRestsOnIt) {
  CandyRun& run = game->Run();
  const std::set<Kind> standing{Kind::Sand, Kind::Springboard, Kind::Spike, Kind::Mouse, Kind::Sign};
  std::set<Kind> seen;
  for (const auto& [name, items] : run.Pieces().levelSettings) {
    const size_t before = run.Items().size();
    run.AddChainElements(name, run.groundX);
    RunFrames(1);
    for (size_t k = before; k < run.Items().size(); ++k) {
      const Item& item = *run.Items()[k];
      if (!standing.contains(item.kind)) continue;
      const Weak<SceneObject> shown = SceneObject::Find(fmt::format("World/{}[{}]", item.picture, item.id));
      ASSERT_TRUE(shown) << item.picture;
      const Bounds look = shown->GetComponent<SpriteRenderer>()->WorldBounds();
      EXPECT_NEAR(look.center.y - look.extents.y, 0, 0.05f) << name << " " << item.picture;
      seen.insert(item.kind);
    }
  }
  EXPECT_EQ(seen, standing);
}

// A distance sign stands where it is placed, on the ground line, with its post on the ground and its distance on its
// board, as the sign of the double jump at the start does.
TEST_F(CandyScene, ASignStandsOnTheGroundWithItsDistanceOnItsBoard) {
  CandyRun& run = game->Run();
  run.groundX = 1e9f;
  run.Place("Bg1Ground", run.signX - 6, 0, true);
  run.hero.x = run.signX - run.camera.Width() + 0.5f;
  run.Frame(1.0f / 60);
  RunFrames(1);
  std::vector<Weak<SceneObject>> signs;
  for (const Weak<SceneObject>& each : SceneObject::Find("World")->Children())
    if (each->Name().StartsWith("DistanceSign[") || each->Name().StartsWith("HelpDoubleJump[")) signs.push_back(each);
  ASSERT_EQ(signs.size(), 2u);
  for (const Weak<SceneObject>& sign : signs) {
    const Bounds board = sign->GetComponent<SpriteRenderer>()->WorldBounds();
    const float bottom = board.center.y - board.extents.y, top = board.center.y + board.extents.y;
    EXPECT_NEAR(bottom, 0, 0.05f) << sign->Name().View();
    for (const Weak<SceneObject>& face : sign->Children()) {
      if (!face->IsActive()) continue;
      // The middle of the text's box, or of the face's picture.
      const Weak<Label> text = face->FindInChildren<Label>();
      float y = face->Position().y;
      if (text) {
        const auto corners = text->Object()->GetComponent<UiRect>()->WorldCorners();
        y = (corners[0].y + corners[2].y) / 2;
      }
      EXPECT_GT(y, bottom + (top - bottom) / 2) << face->Name().View();
      EXPECT_LT(y, top) << face->Name().View();
    }
  }
}

TEST_F(CandyScene, TheSignAtTheStartShowsItsFaceOfTheDoubleJump) {
  std::vector<Weak<SceneObject>> signs;
  for (const Weak<SceneObject>& each : SceneObject::Find("World")->Children())
    if (each->Name().StartsWith("HelpDoubleJump[")) signs.push_back(each);
  ASSERT_EQ(signs.size(), 1u);
  const Weak<SceneObject> face = signs[0]->FindChild("HelpDoubleJump");
  ASSERT_TRUE(face);
  EXPECT_TRUE(face->IsActive());
}

TEST_F(CandyScene, TheHeroRunsEatsAndCollapsesByHisRaysAndTriggerInThePhysics) {
  // The bot of the rules' test, in the scene: he jumps only when something lies just ahead of him.
  CandyRun& run = game->Run();
  ASSERT_TRUE(run.footRay && run.headRay && run.triggerSweep);
  int collapses = 0, frame = 0;
  bool wasDead = false, stood = false;
  for (; frame < 60 * 600 && !run.Ended(); ++frame) {
    if (run.state == CandyRun::IDLE) run.Press();
    if (run.state == CandyRun::RUN && std::ranges::any_of(run.Items(), [&](const auto& item) {
          return (item->IsEnemy() || item->big) && item->position.x - run.hero.x > 1 &&
                 item->position.x - run.hero.x < 3;
        }))
      run.Press();
    RunFrames(1);
    run.Release();
    // The ground's rays hold him up on the first stretch of floor, which stands at 0.
    if (frame == 120) stood = run.state == CandyRun::RUN && std::abs(run.hero.y) < 0.05f;
    if (run.state == CandyRun::DEAD && !wasDead) ++collapses;
    wasDead = run.state == CandyRun::DEAD;
  }
  EXPECT_TRUE(stood);
  EXPECT_EQ(collapses, 3);
  EXPECT_GT(run.GetPoints(), 100);
  EXPECT_GT(frame, 60 * 20);
  RunFrames(2);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0].score, run.GetPoints());
  EXPECT_EQ(host->reports[0].exit, 1);
}

// The scene stores the distance values of its own world, where a unit is a metre: the counter shows the metres run,
// a sign stands every 500 of them with its distance on its face, and the run slows faster from 10,000 on. A value
// that the scene sets on top of them reaches the run as well: here the hero never slows down.
TEST_F(CandyScene, TheCounterTheSignsAndTheHarderRunCountTheScenesMetres) {
  Scenes::LoadNow(content.MakeTemplate(R"({from: /delivered/scenes/candyrunner/CandyRunner,
      /Game: {SweetDash.Constant: {isGod: true}}})"));
  game = FindInScene<Game>(Inactive::Include);
  host->Start(*game);
  game->StartGame();
  CandyRun& run = game->Run();
  ASSERT_TRUE(run.constant.isGod);
  const Weak<Label> counter = SceneObject::Find("Hud/Bar/Distance/Text")->GetComponent<Label>();
  run.Press();
  RunSeconds(2);
  EXPECT_NEAR(run.hero.x, 28.8f, 1.5f);
  EXPECT_EQ(run.HeroDistance(), static_cast<int>(run.hero.x));
  EXPECT_EQ(counter->Text(), fmt::format("Dist: {} m", run.HeroDistance()));
  const auto sign = [] {
    for (const Weak<SceneObject>& each : SceneObject::Find("World")->Children())
      if (each->Name().StartsWith("DistanceSign")) return each;
    return Weak<SceneObject>();
  };
  ASSERT_TRUE(RunUntil([&] { return bool(sign()); }, 60));
  EXPECT_FLOAT_EQ(sign()->Position().x, 500);
  EXPECT_LT(run.hero.x, 500);
  // Only the face of the sign's own picture shows, and it reads the distance.
  const Weak<Label> reads = sign()->FindInChildren<Label>();
  ASSERT_TRUE(reads);
  EXPECT_EQ(reads->Text(), "500 m");
  EXPECT_TRUE(sign()->Name().StartsWith(reads->Object()->Parent()->Name() + "["));
  EXPECT_FLOAT_EQ(run.signX, 1000);
  run.hero.x = 9999;
  EXPECT_FLOAT_EQ(run.TimeAddSpeed(), -1.2f);
  run.hero.x = 12000;
  EXPECT_NEAR(run.TimeAddSpeed(), -1.26f, 1e-5f);
}

// A scene without the stored tuning runs on the record's initial values, 500 units to the metre; the fixed values
// are no fields that a scene could set.
TEST_F(CandyScene, WithoutItsStoredTuningTheRunCountsOnTheInitialValues) {
  Scenes::LoadNow(content.MakeTemplate(R"({from: /delivered/scenes/candyrunner/CandyRunner,
      /Game: {remove: [SweetDash.Constant]}})"));
  game = FindInScene<Game>(Inactive::Include);
  ASSERT_FALSE(FindInScene<Constant>(Inactive::Include));
  host->Start(*game);
  game->StartGame();
  CandyRun& run = game->Run();
  EXPECT_FLOAT_EQ(run.constant._1_DISTANCE_RATIO, 0.002f);
  EXPECT_FLOAT_EQ(run.signX, 250000);
  run.hero.x = 1999;
  EXPECT_EQ(game->GetLevel(), 3);
  EXPECT_THROW(content.MakeTemplate(R"({from: /delivered/scenes/candyrunner/CandyRunner,
      /Game: {SweetDash.Constant: {DISTANCE_RATIO: 1}}})"),
               ContentError);
}

// Wherever its few units of chance put it, a praise word or a banner is read whole, on a wide screen and a squarer one.
TEST_F(CandyScene, PraiseAndBannersStayWhollyOnTheScreen) {
  const Weak<SceneObject> praise = SceneObject::Find("Hud")->FindChild("Praise");
  const auto words = {std::function([&] { game->Run().onWord(3); }), std::function([&] { game->Run().onWord(2); }),
                      std::function([&] { game->Run().onBanner("Dino"); }),
                      std::function([&] { game->Run().onBanner("Magneto"); })};
  for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 768)}) {
    Screen::SetSize(width, height);
    RunFrames(1);
    const Rect screen = SceneObject::Find("Hud")->GetComponent<UiRect>()->ScreenArea();
    for (const auto& show : words)
      for (int i = 0; i < 30; ++i) {
        show();
        RunFrames(1);
        const Weak<UiRect> rect = praise->GetComponent<UiRect>();
        const Rect at = rect->ScreenArea();
        const Rect ink = praise->GetComponent<Label>()->InkArea();
        const float scale = at.width / rect->Width(), middle = at.x + at.width / 2;
        EXPECT_LE(middle + ink.width / 2 * scale, screen.XMax())
            << width << " " << praise->GetComponent<Label>()->Text().View();
        EXPECT_GE(middle - ink.width / 2 * scale, screen.x)
            << width << " " << praise->GetComponent<Label>()->Text().View();
      }
  }
}

TEST_F(CandyScene, PraiseComesUpThreeQuartersAcrossAndHalfWayUpAFewUnitsOff) {
  const Weak<SceneObject> praise = SceneObject::Find("Hud")->FindChild("Praise");
  const Rect screen = SceneObject::Find("Hud")->GetComponent<UiRect>()->ScreenArea();
  const float perUnit = screen.height / game->Run().camera.Height();
  std::set<float> places;
  for (int word = 0; word < 4; ++word) {
    game->Run().onWord(word);
    RunFrames(1);
    ASSERT_TRUE(praise->IsActive());
    const Rect at = praise->GetComponent<UiRect>()->ScreenArea();
    const float x = at.x + at.width / 2, y = at.y + at.height / 2;
    EXPECT_NEAR(x, screen.x + 0.75f * screen.width, 2 * perUnit + 1) << word;
    EXPECT_NEAR(y, screen.y + 0.5f * screen.height, 2 * perUnit + 1) << word;
    places.insert(x);
  }
  EXPECT_EQ(praise->GetComponent<Label>()->Text(), "Sugar rush!");
  EXPECT_GT(places.size(), 1u);
}

// Where a candy was eaten its burst plays the burst number it was given and stays 2 s before it removes itself.
TEST_F(CandyScene, ACandysBurstPlaysItsNumberAndGoesAfterTwoSeconds) {
  game->Run().onBurst({3, 1}, 2);
  const auto burst = [] { return SceneObject::Find("World/burst"); };
  ASSERT_TRUE(burst());
  const auto effect = burst()->GetComponent<CandyDieEffect>();
  ASSERT_TRUE(effect && effect->animator);
  EXPECT_EQ(effect->animator->GetInt("effectIndex"), 2);
  RunSeconds(0.3f);
  EXPECT_EQ(effect->animator->CurrentState(0).name, "Burst2");
  const Color tint = burst()->GetComponent<SpriteRenderer>()->GetColor();
  EXPECT_NEAR(tint.g, 0.8f, 0.01f);  // the second candy's blue, fading
  EXPECT_LT(tint.a, 1);
  RunSeconds(1.6f);
  EXPECT_TRUE(burst()) << "the burst went before its 2 s";
  RunSeconds(0.2f);
  EXPECT_FALSE(burst());
}

// A trampled enemy leaves a dust cloud of its own where it stood: shown at once, swelling and thinning, gone after 1 s.
TEST_F(CandyScene, ATrampledEnemyLeavesItsDustCloudForOneSecond) {
  game->Run().onKickCloud({3, 1});
  const auto cloud = [] { return SceneObject::Find("World/kickCloud"); };
  ASSERT_TRUE(cloud());
  EXPECT_TRUE(cloud()->IsActive());
  EXPECT_NEAR(cloud()->Position().x, 3, 1e-4f);
  EXPECT_NEAR(cloud()->Position().y, 1, 1e-4f);
  // Dust, not a candy's burst.
  game->Run().onBurst({0, 0}, 1);
  const Weak<SpriteRenderer> dust = cloud()->GetComponent<SpriteRenderer>();
  const Weak<SceneObject> burst = SceneObject::Find("World/burst");
  ASSERT_TRUE(dust && burst && dust->sprite);
  EXPECT_NE(dust->sprite.Get(), burst->GetComponent<SpriteRenderer>()->sprite.Get());
  RunSeconds(0.5f);
  EXPECT_GT(cloud()->LocalScale().x, 1);
  EXPECT_LT(dust->GetColor().a, 1);
  RunSeconds(0.4f);
  EXPECT_TRUE(cloud()) << "the cloud went before its second";
  RunSeconds(0.2f);
  EXPECT_FALSE(cloud());
}

// The cloud is drawn where it stands, over the sky behind it, in the colours of its dust.
TEST_F(CandyScene, ATrampledEnemysDustCloudIsDrawnWhereItStands) {
  RunFrames(2);
  const Weak<Camera> camera = Camera::Main();
  ASSERT_TRUE(camera);
  const Vector3 eye = camera->Object()->Position();
  const Vector2 at{eye.x + 2, eye.y - 1};
  const Vector3 point = camera->WorldToScreenPoint({at.x, at.y, -0.2f});
  const auto pixel = [&] { return Graphics::CaptureScreen().At(static_cast<int>(point.x), static_cast<int>(point.y)); };
  const Color32 before = pixel();
  game->Run().onKickCloud(at);
  RunFrames(2);
  const Color32 after = pixel();
  EXPECT_NE(Color(before).ToHex(), Color(after).ToHex());
  // The dust's warm cream and brown, barely thinned yet.
  EXPECT_GT(after.r, after.g);
  EXPECT_GT(after.g, after.b) << Color(after).ToHex();
  EXPECT_GT(after.r, after.b + 40) << Color(after).ToHex();
}

// A mouse of the scene's pieces stands with its feet on the ground, where its probes find the ground before it: on
// the open floor it walks on the way it faces without turning, and its picture and its contact box stand on the floor.
TEST_F(CandyScene, AMouseOfTheScenesPiecesStandsOnTheGroundAndWalksOnWithoutTurning) {
  CandyRun& run = game->Run();
  run.AddChainElements("Mice", run.groundX);
  Item* mouse = nullptr;
  for (const auto& item : run.Items())
    if (item->kind == Kind::Mouse) mouse = item.get();
  ASSERT_TRUE(mouse);
  mouse->walks = true;
  mouse->towardLeft = true;
  const float from = mouse->position.x;
  int turns = 0;
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames(1);
    turns += !mouse->towardLeft;
  }
  EXPECT_EQ(turns, 0);
  EXPECT_NEAR(mouse->position.x, from - 0.75f, 0.05f);
  const Weak<SceneObject> shown = SceneObject::Find(fmt::format("World/Mouse[{}]", mouse->id));
  ASSERT_TRUE(shown);
  const Bounds picture = shown->FindInChildren<SpriteRenderer>()->WorldBounds();
  EXPECT_NEAR(picture.center.y - picture.extents.y, 0, 0.05f);
  const Weak<BoxCollider2D> box = shown->GetComponent<BoxCollider2D>();
  ASSERT_TRUE(box);
  EXPECT_NEAR(shown->Position().y + box->Offset().y * shown->LocalScale().y - shown->LocalScale().y / 2, 0, 0.05f);
}

TEST_F(CandyScene, ALoopPlayedAgainWhileItFadesOutKeepsItsVolume) {
  sounds->PlayMusic("SoundBreathing");
  sounds->StopSound("SoundBreathing", false);
  RunSeconds(0.5f);
  EXPECT_LT(Source("SoundBreathing")->Volume(), 1);
  sounds->PlayMusic("SoundBreathing");
  RunSeconds(2.5f);
  EXPECT_EQ(Source("SoundBreathing")->Volume(), 1);
  EXPECT_TRUE(Source("SoundBreathing")->IsPlaying());
}

// A new sky takes the place and the size of the one it replaces, whatever the camera's zoom is by then.
TEST_F(CandyScene, TheNewSkyTakesThePlaceAndSizeOfTheOldOne) {
  const auto skies = [] {
    std::vector<Weak<SceneObject>> found;
    for (const Weak<SceneObject>& each : SceneObject::Find("Main Camera/Fon")->Children())
      if (each->Name().Str().find("Sky") != std::string::npos) found.push_back(each);
    return found;
  };
  ASSERT_EQ(skies().size(), 1u);
  const Weak<SceneObject> old = skies()[0];
  const Vector3 scale = old->LocalScale(), at = old->LocalPosition();
  game->Run().camera.size = 8.6f;
  game->Run().onBackground("Bg2");
  ASSERT_EQ(skies().size(), 2u);
  const Weak<SceneObject> sky = skies()[1] == old ? skies()[0] : skies()[1];
  EXPECT_EQ(sky->LocalScale().x, scale.x);
  EXPECT_EQ(sky->LocalScale().y, scale.y);
  EXPECT_EQ(sky->LocalPosition().x, at.x);
  EXPECT_EQ(sky->LocalPosition().y, at.y);
}

// A word that comes up just before the end goes at its time, behind the end screen too, as it does during the run.
TEST_F(CandyScene, APraiseWordShownAtTheEndGoesAtItsTime) {
  const Weak<SceneObject> praise = SceneObject::Find("Hud")->FindChild("Praise");
  game->Run().onWord(1);
  RunFrames(1);
  EXPECT_TRUE(praise->IsActiveSelf());
  game->Quit();
  RunSeconds(2);
  EXPECT_FALSE(praise->IsActiveSelf());
}

}  // namespace
}  // namespace pelluna::SweetDash
