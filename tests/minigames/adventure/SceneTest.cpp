// The adventure's scene as the frame hosts it, with no arcade, quest or session behind it. A bot plays it on the
// physics of the scene: it aims each jump at the next platform from what the rules say a launch does.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "core/time/Clock.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/StoredSettings.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/adventure/GameController.h"
#include "minigames/adventure/GameUIController.h"
#include "minigames/adventure/LevelBuilder.h"
#include "minigames/adventure/Obstacles.h"
#include "minigames/adventure/Parallax.h"
#include "minigames/adventure/PinselController.h"
#include "minigames/adventure/Platforms.h"
#include "minigames/adventure/Weather.h"
#include "minigames/common/Darkscreen.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/minigames/support/FakeGameHost.h"
#include "tools/content/TestContent.h"

namespace pelluna::PinselAdventure {
namespace {

std::string ShippedLevels() {
  std::ifstream file("content/delivered/games/adventure/AdventureLevels.json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

/// Two calm levels: a hop to a rock and on to the temple, then a longer one.
constexpr const char* kTwoLevels = R"({"lives": 1, "levels": [
  {"name": "One", "timeScoreBonus": 30, "rainIntervalRange": {"min": 0, "max": 0},
   "windChangeIntervalRange": {"min": 0, "max": 0}, "beeSpawnIntervalRange": {"min": 0, "max": 0},
   "lilyBreakTime": 6, "mushroomBreakTime": 5, "rainDuration": 5,
   "platforms": [{"prefabName": "rock", "positionX": 0}, {"prefabName": "rock", "positionX": 5},
                 {"prefabName": "score", "positionX": 5, "extraFloatParameter": 7.9},
                 {"prefabName": "finish", "positionX": 11}]},
  {"name": "Two", "timeScoreBonus": 30, "rainIntervalRange": {"min": 0, "max": 0},
   "windChangeIntervalRange": {"min": 0, "max": 0}, "beeSpawnIntervalRange": {"min": 0, "max": 0},
   "lilyBreakTime": 6, "mushroomBreakTime": 5, "rainDuration": 5,
   "platforms": [{"prefabName": "rock", "positionX": 0}, {"prefabName": "lily", "positionX": 5},
                 {"prefabName": "rock", "positionX": 10}, {"prefabName": "finish", "positionX": 16}]}]})";

/// One level of the given elements, with the rain, the bees and the lily pads' wear as asked, and no wind.
std::string OneLevel(const std::string& platforms, float rainEvery = 0, float beesEvery = 0, float lilyBreak = 30) {
  return fmt::format(R"({{"lives": 3, "levels": [{{"name": "Test", "timeScoreBonus": 30, "rainDuration": 4,
      "rainIntervalRange": {{"min": {0}, "max": {0}}}, "windChangeIntervalRange": {{"min": 0, "max": 0}},
      "beeSpawnIntervalRange": {{"min": {1}, "max": {1}}}, "lilyBreakTime": {2}, "mushroomBreakTime": 3,
      "platforms": [{3}]}}]}})",
                     rainEvery, beesEvery, lilyBreak, platforms);
}

class AdventureScene : public testing::Test {
 protected:
  void Load(std::optional<std::string> configuration, int frames = 3) {
    Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/adventure/Adventure}"));
    RunFrames(1);
    game = FindInScene<GameController>();
    host->pointRatio = 10;
    host->configuration = std::move(configuration);
    host->Start(*game);
    game->LoadDone(true);
    RunFrames(frames);
  }

  Weak<PinselController> Character() const { return game->player(); }

  int Count(std::string_view name) {
    int count = 0;
    for (const Weak<SceneObject>& each : SceneObject::Find("Elements")->Children())
      count += each->Name() == name && each->IsActiveSelf();
    return count;
  }

  /// The strength of a launch at `angle` degrees that comes down on the top at `dx` to the right and `dy` higher,
  /// found by stepping the launch as the physics steps it.
  float StrengthFor(float angle, float dx, float dy) {
    const Pinsel& rules = Character()->Model();
    const float mass = Character()->rigidbody()->Mass();
    const float g = -Physics::Gravity().y * 2.5f;
    float best = 0, error = 1e9f;
    for (float s = 0; s <= 1.0001f; s += 0.005f) {
      const Vector3 v = rules.LaunchAt(angle, s).impulse / mass;
      // Comes down through the height of the top.
      const float disc = v.y * v.y - 2 * g * dy;
      if (disc < 0) continue;
      const float t = (v.y + std::sqrt(disc)) / g;
      const float miss = std::abs(v.x * t - dx);
      if (miss < error) error = miss, best = s;
    }
    return best;
  }

  /// Jumps from where Pinsel stands to the top at x, y; gives whether it then stands there.
  bool JumpTo(float x, float y) {
    if (!RunUntil([&] { return Character()->canJump() && Character()->state() != PinselStateEnum::Landing; }, 5))
      return false;
    const Vector3 from = Character()->Object()->Position();
    Character()->PrepJump();
    RunFrames(1);
    Character()->Jump(45, StrengthFor(45, x - from.x, y - from.y));
    return RunUntil([&] { return Character()->state() == PinselStateEnum::Landing; }, 4);
  }

  /// Jumps into the water `dx` to the right of where Pinsel stands.
  void JumpIntoTheWater(float dx) {
    ASSERT_TRUE(RunUntil([&] { return Character()->canJump(); }, 5));
    Character()->PrepJump();
    RunFrames(1);
    Character()->Jump(45, StrengthFor(45, dx, -1.7f));
  }

  template <class T>
  Weak<T> Element(float x) {
    for (const auto& element : game->level()->Elements())
      if (const auto found = element.As<T>(); found && std::abs(found->Object()->Position().x - x) < 0.01f)
        return found;
    return nullptr;
  }

  void CalmWind() {
    if (const auto wind = game->wind()) wind->SetNormalizedSpeed(0);
  }

  /// Walks the level's platforms left to right to the temple.
  void PlayLevel() {
    std::vector<Weak<AbsPlatform>> platforms;
    for (const auto& element : game->level()->Elements())
      if (const auto platform = element.As<AbsPlatform>()) platforms.push_back(platform);
    for (size_t i = 1; i < platforms.size(); ++i) {
      const Vector3 top = platforms[i]->colliderTopPosition();
      ASSERT_TRUE(JumpTo(platforms[i]->Object()->Position().x, top.y)) << "platform " << i;
    }
  }

  TestContent sources;
  const Ref<FakeGameHost> host = New<FakeGameHost>();
  Weak<GameController> game;
};

// The hills of each stretch are drawn once a run, by the game's clock: a run that starts at the same moment, as a
// scripted one on a simulated clock does, shows the same hills, and runs that start at other moments show others.
TEST_F(AdventureScene, TheHillsFollowTheGamesClock) {
  const auto hills = [&](DateTime start) {
    const ManualClock clock(start);
    Load(kTwoLevels);
    std::vector<std::array<int, 3>> slots;
    for (const Weak<ParallaxElement>& element : FindAllInScene<ParallaxElement>())
      if (element->Layer()) slots.push_back(element->Layer()->Slots());
    return slots;
  };
  const DateTime noon(2024, 6, 1, 12);
  const auto first = hills(noon);
  ASSERT_FALSE(first.empty());
  for (int again = 0; again < 3; ++again) EXPECT_EQ(hills(noon), first);
  std::set<std::vector<std::array<int, 3>>> drawn;
  for (int minute = 1; minute <= 8; ++minute) drawn.insert(hills(noon + TimeSpan::FromSeconds(60 * minute)));
  EXPECT_GT(drawn.size(), 1u);
}

TEST_F(AdventureScene, WithoutAConfigurationOrWithABrokenOneTheGameEndsAsQuitOnce) {
  for (const std::optional<std::string>& text : {std::optional<std::string>{}, std::optional<std::string>{"{"}}) {
    Load(text);
    RunFrames(2);
    ASSERT_EQ(host->reports.size(), 1u);
    EXPECT_EQ(host->reports[0], (FakeGameHost::Sent{0, 0, GameView::QUIT_GAME, 0}));
    EXPECT_EQ(host->endScreens.size(), 1u);
    host->reports.clear();
    host->endScreens.clear();
  }
}

// The adventure has no sound switch, and its sounds obey none of the stored ones: another game that left them off does
// not silence it.
TEST_F(AdventureScene, TheStoredSoundSwitchesThatAnotherGameLeftOffKeepNothingSilent) {
  StoredSettings::SetInt("soundsEnabled", 0);
  StoredSettings::SetInt("musicEnabled", 0);
  Load(ShippedLevels());
  StoredSettings::DeleteAll();
  for (const char* name : {"Sounds/Music", "Sounds/Ambience"})
    EXPECT_TRUE(SceneObject::Find(name)->GetComponent<AudioSource>()->IsPlaying()) << name;
}

TEST_F(AdventureScene, TheShippedLevelsArePlayableAndTheFirstStartsOnItsRock) {
  const auto levels = LevelsData::FromJson(ShippedLevels());
  ASSERT_TRUE(levels);
  EXPECT_EQ(levels->levels.size(), 4u);
  Load(ShippedLevels());
  EXPECT_EQ(Count("rock"), 2);
  EXPECT_EQ(Count("finish"), 1);
  EXPECT_EQ(Count("score"), 1);
  const Vector3 at = Character()->Object()->Position();
  EXPECT_NEAR(at.x, 0, 1e-3f);
  EXPECT_NEAR(at.y, 0.5f, 0.05f);
  EXPECT_TRUE(Character()->isGrounded());
  EXPECT_TRUE(game->Run().inputEnabled);
  EXPECT_EQ(SceneObject::Find("Hud/Panel/Lives/Text")->GetComponent<Label>()->Text(), "Lives 3");
  // Every element of every level has a template of its name.
  std::set<std::string> names;
  for (const Weak<SceneObject>& prefab : game->level()->Prefabs()) names.insert(prefab->Name().Str());
  for (const LevelData& level : levels->levels)
    for (const PlatformData& element : level.platforms)
      EXPECT_TRUE(names.contains(element.prefabName)) << element.prefabName;
}

TEST_F(AdventureScene, ThePanelLeavesPinselAndTheRockItHasJustLeftInView) {
  Load(kTwoLevels);
  CalmWind();
  const Weak<AbsPlatform> left = Element<AbsPlatform>(0), next = Element<AbsPlatform>(5);
  ASSERT_TRUE(left && next);
  ASSERT_TRUE(JumpTo(5, next->colliderTopPosition().y));
  // The camera catches up.
  RunSeconds(1.5f);
  const Weak<Camera> camera = Camera::Main();
  const Weak<SceneObject> panel = SceneObject::Find("Hud/Panel");
  const std::pair<const char*, Weak<Collider>> sights[] = {{"the rock left", left->collider()},
                                                           {"the rock it stands on", next->collider()},
                                                           {"Pinsel", Weak<Collider>(Character()->collider())}};
  for (const auto& [name, collider] : sights) {
    // The front of its upper half, where it shows above the water.
    const Bounds bounds = collider->GetBounds();
    int seen = 0;
    for (float u = 0; u <= 1; u += 0.25f) {
      for (float v = 0.5f; v <= 1; v += 0.25f) {
        const Vector3 at = bounds.Min() + Vector3{u * bounds.Size().x, v * bounds.Size().y, 0};
        const Vector3 screen = camera->WorldToScreenPoint(at);
        if (screen.x < 0) continue;
        ++seen;
        for (const Weak<SceneObject>& part : panel->Children())
          EXPECT_FALSE(part->GetComponent<UiRect>()->ContainsScreenPoint({screen.x, screen.y}))
              << part->Name().Str() << " covers " << name << " at " << screen.x << ", " << screen.y;
      }
    }
    EXPECT_GT(seen, 0) << name << " is in view";
  }
}

TEST_F(AdventureScene, ABotPlaysBothLevelsToTheTempleAndTheGameIsWonAndReportedOnce) {
  Load(kTwoLevels);
  PlayLevel();
  EXPECT_EQ(game->score(), 7) << "the coin on the second rock";
  ASSERT_TRUE(RunUntil([&] { return game->Run().phase == Adventure::Phase::Finishing; }, 5));
  EXPECT_EQ(Character()->state(), PinselStateEnum::Finished);
  ASSERT_TRUE(RunUntil([&] { return game->Run().phase == Adventure::Phase::Playing; }, 10));
  EXPECT_EQ(game->GetLevel(), 1);
  EXPECT_GT(game->score(), 7) << "the time bonus";
  EXPECT_EQ(Count("lily"), 1);
  PlayLevel();
  ASSERT_TRUE(RunUntil([&] { return !host->reports.empty(); }, 12));
  RunFrames(2);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0].level, 2);
  EXPECT_EQ(host->reports[0].exit, GameView::WIN_GAME);
  EXPECT_EQ(host->reports[0].score, game->score());
  EXPECT_EQ(Count("rock"), 0) << "a won game clears its level";
}

// On the temple the input stops at once; a moment later Pinsel walks to its door at an even pace, and the level is
// finished when it gets there.
TEST_F(AdventureScene, PinselWalksIntoTheTempleAndFinishesTheLevelOnArriving) {
  Load(kTwoLevels);
  CalmWind();
  ASSERT_TRUE(JumpTo(5, 0.5f));
  const Weak<FinishPlatform> temple = Element<FinishPlatform>(11);
  ASSERT_TRUE(JumpTo(9.5f, temple->colliderTopPosition().y));
  EXPECT_FALSE(game->Run().inputEnabled);
  EXPECT_TRUE(game->isGameLogicPaused());
  const float landed = Time::SinceSceneLoad();
  ASSERT_TRUE(RunUntil([&] { return Character()->state() == PinselStateEnum::Walking; }, 1));
  EXPECT_NEAR(Time::SinceSceneLoad() - landed, 0.21f, 0.04f);
  EXPECT_FALSE(temple->collider()->IsEnabled());
  EXPECT_TRUE(Character()->rigidbody()->IsKinematic());
  const float from = Character()->Object()->Position().x, started = Time::SinceSceneLoad();
  const Weak<AudioSource> done = SceneObject::Find("Sounds/level_complete")->GetComponent<AudioSource>();
  EXPECT_FALSE(done->IsPlaying());
  ASSERT_TRUE(RunUntil([&] { return Character()->state() != PinselStateEnum::Walking; }, 2));
  EXPECT_NEAR(std::abs(11 - from) / (Time::SinceSceneLoad() - started), 2.1f, 0.15f);
  EXPECT_NEAR(Character()->Object()->Position().x, 11, 1e-3f) << "at the door";
  EXPECT_EQ(game->Run().phase, Adventure::Phase::Finishing);
  EXPECT_TRUE(done->IsPlaying());
  int trophies = 0;
  for (const Weak<SceneObject>& each : temple->Object()->Children())
    trophies += each->Name() == "Trophy" && each->IsActiveSelf();
  EXPECT_EQ(trophies, 1);
}

TEST_F(AdventureScene, AFallCostsALifeRestartsOnTheLastPlatformAndTheFallAfterTheLastLoses) {
  Load(kTwoLevels);
  ASSERT_TRUE(JumpTo(5, 0.5f));
  // Straight down into the water beside the rock.
  for (int fall = 0; fall < 2; ++fall) {
    JumpIntoTheWater(2.3f);
    ASSERT_TRUE(RunUntil([&] { return game->Run().phase != Adventure::Phase::Playing; }, 5));
    if (fall == 0) {
      EXPECT_EQ(game->lives(), 0) << "one less at once";
      ASSERT_TRUE(RunUntil([&] { return game->Run().phase == Adventure::Phase::Playing; }, 6));
      const Vector3 at = Character()->Object()->Position();
      EXPECT_NEAR(at.x, 5, 1e-3f) << "back on the rock it reached";
      EXPECT_EQ(SceneObject::Find("Hud/Panel/Lives/Text")->GetComponent<Label>()->Text(), "Lives 0");
      EXPECT_FALSE(game->firstJump());
    }
  }
  ASSERT_TRUE(RunUntil([&] { return !host->reports.empty(); }, 8));
  EXPECT_EQ(host->reports[0], (FakeGameHost::Sent{7, 0, GameView::LOSE_GAME, 0}));
  EXPECT_TRUE(SceneObject::Find("Hud/GameOver")->IsActiveSelf());
}

// How to play and the title open from the game, one screen at a time; a restart begun before goes on under them, and
// play comes back with the level's counters.
TEST_F(AdventureScene, HowToPlayAndTheTitleOpenOverPlayWhichARestartUnderThemStillReaches) {
  Load(kTwoLevels);
  const auto shown = [](std::string_view name) {
    for (const Weak<SceneObject>& root : Scenes::AllRoots())
      if (root->Name() == name) return root->IsActiveSelf();
    ADD_FAILURE() << "no screen " << name;
    return false;
  };
  ASSERT_TRUE(shown("Hud"));
  EXPECT_FALSE(shown("Start") || shown("Instructions"));
  ASSERT_TRUE(JumpTo(5, 0.5f));
  JumpIntoTheWater(2.3f);
  ASSERT_TRUE(RunUntil([&] { return game->Run().phase != Adventure::Phase::Playing; }, 5));
  game->ui()->ShowInstructions();
  RunFrames(1);
  EXPECT_TRUE(shown("Instructions"));
  EXPECT_FALSE(shown("Hud") || shown("Start"));
  ASSERT_TRUE(RunUntil([&] { return game->Run().phase == Adventure::Phase::Playing; }, 6))
      << "the restart's fade runs on under how to play";
  EXPECT_FALSE(game->ui()->IsFading());
  game->ui()->ShowStart();
  RunFrames(1);
  EXPECT_TRUE(shown("Start"));
  EXPECT_FALSE(shown("Hud") || shown("Instructions"));
  game->ui()->ShowInGame();
  RunFrames(1);
  EXPECT_TRUE(shown("Hud"));
  EXPECT_FALSE(shown("Start") || shown("Instructions"));
  EXPECT_EQ(SceneObject::Find("Hud/Panel/Lives/Text")->GetComponent<Label>()->Text(), "Lives 0");
  EXPECT_EQ(game->Run().phase, Adventure::Phase::Playing);
}

TEST_F(AdventureScene, QuittingDuringARestartLeavesTheLevelAndIgnoresTheFadeThatComesLater) {
  // Quit while the restart still waits for its fade, and while the fade already covers the screen.
  for (const bool fading : {false, true}) {
    SCOPED_TRACE(fading ? "during the fade" : "before the fade");
    host->reports.clear();
    Load(kTwoLevels);
    JumpIntoTheWater(2.5f);
    ASSERT_TRUE(RunUntil([&] { return game->Run().phase == Adventure::Phase::Falling; }, 5));
    if (fading) ASSERT_TRUE(RunUntil([&] { return game->ui()->IsFading(); }, 3));
    game->QuitGame();
    RunSeconds(4);
    ASSERT_EQ(host->reports.size(), 1u);
    EXPECT_EQ(host->reports[0].exit, GameView::QUIT_GAME);
    EXPECT_TRUE(game->Run().Ended());
    EXPECT_FALSE(game->Run().inputEnabled);
    EXPECT_TRUE(Character()->rigidbody()->IsKinematic()) << "no reset under the end screen";
    EXPECT_EQ(Count("rock"), 2) << "quitting leaves the level";
  }
}

TEST_F(AdventureScene, ARainRaisesTheWaterAndAFloatingPadCarriesPinselUpWithIt) {
  Load(OneLevel(R"({"prefabName": "rock", "positionX": 0}, {"prefabName": "lily", "positionX": 5},
                   {"prefabName": "finish", "positionX": 11})",
                1));
  CalmWind();
  const Weak<LilyPlatform> lily = Element<LilyPlatform>(5);
  const float before = lily->colliderTopPosition().y;
  ASSERT_TRUE(JumpTo(5, before));
  // The first launch starts the count of the pause; after it, a shower: dark, then the water rises.
  ASSERT_TRUE(RunUntil([&] { return game->rain()->isRaining(); }, 3));
  RunSeconds(Rain::kDark + 2.5f);
  EXPECT_TRUE(FindInScene<Darkscreen>()->IsDarkscreenActive());
  const float after = lily->colliderTopPosition().y;
  EXPECT_GT(game->water()->normalizedLevel(), 0.3f);
  EXPECT_GT(after, before + 0.3f);
  EXPECT_NEAR(Character()->Object()->Position().y, after, 0.05f) << "riding on the pad";
  EXPECT_EQ(game->lives(), 3);
  EXPECT_GT(FindInScene<RainEffect>()->DropsShown(), 20);
  // After the shower the water sinks back to its lowest.
  ASSERT_TRUE(RunUntil([&] { return !game->rain()->isRaining(); }, 12));
  ASSERT_TRUE(RunUntil([&] { return game->water()->normalizedLevel() == 0; }, 8));
  EXPECT_NEAR(lily->colliderTopPosition().y, before, 0.01f);
}

// A log drifts to its target and back while play goes on, and carries Pinsel with it where it landed on it.
TEST_F(AdventureScene, ALogDriftsToItsTargetAndCarriesPinselAlong) {
  Load(OneLevel(R"({"prefabName": "rock", "positionX": 0}, {"prefabName": "log", "positionX": 5,
                   "extraFloatParameter": 7}, {"prefabName": "finish", "positionX": 14})"));
  CalmWind();
  const Weak<LogPlatform> log = SceneObject::Find("Elements/log")->GetComponent<LogPlatform>();
  ASSERT_TRUE(JumpTo(log->Object()->Position().x + 0.4f, log->colliderTopPosition().y));
  ASSERT_TRUE(RunUntil([&] { return Character()->canJump() && Character()->state() != PinselStateEnum::Landing; }, 2));
  const float onIt = Character()->Object()->Position().x - log->Object()->Position().x;
  // At 0.25 of the way a second, it reaches 7 in 4 s from the start of play and comes back in 4 more.
  ASSERT_TRUE(RunUntil([&] { return log->Object()->Position().x > 6.9f; }, 4));
  EXPECT_NEAR(Character()->Object()->Position().x - log->Object()->Position().x, onIt, 0.05f);
  EXPECT_EQ(game->lives(), 3);
  ASSERT_TRUE(RunUntil([&] { return log->Object()->Position().x < 5.1f; }, 4.5f));
  EXPECT_NEAR(Character()->Object()->Position().x - log->Object()->Position().x, onIt, 0.05f);
}

TEST_F(AdventureScene, ALilyPadFadesUnderPinselAndDropsItInTheWaterThenComesBackForTheNextTry) {
  Load(OneLevel(R"({"prefabName": "rock", "positionX": 0}, {"prefabName": "lily", "positionX": 5},
                   {"prefabName": "finish", "positionX": 11})",
                0, 0, 1));
  CalmWind();
  const Weak<LilyPlatform> lily = Element<LilyPlatform>(5);
  ASSERT_TRUE(JumpTo(5, lily->colliderTopPosition().y));
  RunSeconds(0.5f);
  EXPECT_LT(lily->Wear().Alpha(), 0.8f);
  EXPECT_TRUE(lily->Object()->IsActive());
  ASSERT_TRUE(RunUntil([&] { return game->lives() == 2; }, 3)) << "the pad went and Pinsel fell in";
  ASSERT_TRUE(RunUntil([&] { return game->Run().phase == Adventure::Phase::Playing; }, 6));
  EXPECT_TRUE(lily->Object()->IsActive());
  EXPECT_EQ(lily->Wear().Alpha(), 1);
  EXPECT_NEAR(Character()->Object()->Position().x, 5, 0.05f) << "the try starts on the pad it reached";
}

// The element that begins a level, on which Pinsel starts, wears by the level's times as the others do.
TEST_F(AdventureScene, ALilyPadOrATreeThatBeginsALevelWearsByTheLevelsTimes) {
  Load(OneLevel(R"({"prefabName": "lily", "positionX": 0}, {"prefabName": "lily", "positionX": 5},
                   {"prefabName": "finish", "positionX": 11})",
                0, 0, 2));
  EXPECT_FLOAT_EQ(Element<LilyPlatform>(0)->Wear().breakTime, 2);
  EXPECT_FLOAT_EQ(Element<LilyPlatform>(5)->Wear().breakTime, 2);
  Load(OneLevel(R"({"prefabName": "tree", "positionX": 0}, {"prefabName": "finish", "positionX": 11})"));
  const Weak<MushroomPlatform> cap = SceneObject::Find("Elements/tree/Cap1Body")->GetComponent<MushroomPlatform>();
  EXPECT_FLOAT_EQ(cap->Wear().breakTime, 1) << "a third of the level's 3 s";
}

TEST_F(AdventureScene, AFlowerThrowsPinselBackTowardsWhereItJumpedFrom) {
  Load(OneLevel(R"({"prefabName": "rock", "positionX": 0}, {"prefabName": "flower", "positionX": 2.5},
                   {"prefabName": "rock", "positionX": 5}, {"prefabName": "finish", "positionX": 11})"));
  CalmWind();
  ASSERT_TRUE(RunUntil([&] { return Character()->canJump(); }, 5));
  Character()->PrepJump();
  RunFrames(1);
  Character()->Jump(45, StrengthFor(45, 5, 0));
  float leftmost = 0;
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames(1);
    leftmost = std::min(leftmost, Character()->rigidbody()->Velocity().x);
  }
  EXPECT_LT(leftmost, -1) << "thrown up and to the left";
  EXPECT_LT(Character()->Object()->Position().x, 3.5f);
}

TEST_F(AdventureScene, BeesComeInFromTheRightOfTheViewAndFlyLeft) {
  Load(OneLevel(R"({"prefabName": "rock", "positionX": 0}, {"prefabName": "finish", "positionX": 11})", 0, 1));
  CalmWind();
  const Weak<BeeController> hive = game->level()->bee();
  ASSERT_TRUE(RunUntil([&] { return hive->Flying() == 1; }, 2));
  Weak<SceneObject> bee;
  for (const Weak<SceneObject>& each : hive->Object()->Children())
    if (each->IsActiveSelf() && each->Name() == "Bee") bee = each;
  ASSERT_TRUE(bee);
  const Vector3 start = bee->Position();
  EXPECT_NEAR(start.x, SceneObject::Find("Main Camera")->Position().x + 25, 0.2f);
  EXPECT_GE(start.y, 7);
  EXPECT_LE(start.y, 8);
  RunSeconds(1);
  EXPECT_NEAR(start.x - bee->Position().x, 5, 0.3f);
}

TEST_F(AdventureScene, PinselLandsOnATreesFirstCapWhichBreaksAwayUnderIt) {
  Load(OneLevel(R"({"prefabName": "rock", "positionX": 0}, {"prefabName": "tree", "positionX": 5},
                   {"prefabName": "finish", "positionX": 11})"));
  CalmWind();
  const Weak<TreePlatform> tree = Element<TreePlatform>(5);
  Weak<MushroomPlatform> cap = SceneObject::Find("Elements/tree/Cap1Body")->GetComponent<MushroomPlatform>();
  ASSERT_TRUE(cap && cap->present);
  ASSERT_TRUE(JumpTo(5, cap->colliderTopPosition().y));
  EXPECT_EQ(game->level()->lastPlatform(), cap);
  ASSERT_TRUE(RunUntil([&] { return cap->Wear().stage == 2; }, 1.5f));
  ASSERT_TRUE(RunUntil([&] { return game->lives() == 2; }, 4)) << "the cap went and Pinsel fell in";
  EXPECT_TRUE(tree);
}

// A cap above lets Pinsel jump up through it, and takes it once it comes down onto it from above.
TEST_F(AdventureScene, ACapAboveIsPassedOnTheWayUpAndLandedOnOnTheWayDown) {
  Load(OneLevel(R"({"prefabName": "rock", "positionX": 0}, {"prefabName": "tree", "positionX": 5},
                   {"prefabName": "finish", "positionX": 11})"));
  CalmWind();
  const Weak<MushroomPlatform> first = SceneObject::Find("Elements/tree/Cap1Body")->GetComponent<MushroomPlatform>();
  Weak<MushroomPlatform> above;
  for (const char* name : {"Cap2Body", "Cap3Body"})
    if (const auto cap = first->Object()->Parent()->FindChild(name)->GetComponent<MushroomPlatform>();
        !above && cap->present)
      above = cap;
  ASSERT_TRUE(above) << "a tree of three caps keeps at least two";
  ASSERT_TRUE(JumpTo(5, first->colliderTopPosition().y));
  ASSERT_TRUE(RunUntil([&] { return Character()->canJump() && Character()->state() != PinselStateEnum::Landing; }, 2));
  EXPECT_FALSE(above->collider()->IsEnabled());

  // Straight up, to a little over the cap above.
  const float rise = above->colliderTopPosition().y - Character()->Object()->Position().y + 0.8f;
  const float speed = std::sqrt(2 * -Physics::Gravity().y * 2.5f * rise) * Character()->rigidbody()->Mass();
  const Pinsel& rules = Character()->Model();
  Character()->PrepJump();
  RunFrames(1);
  Character()->Jump(0, (speed - rules.minJumpForce) / (rules.maxJumpForce - rules.minJumpForce));
  bool passed = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        const float y = Character()->Object()->Position().y, vy = Character()->rigidbody()->Velocity().y;
        if (vy > 0) EXPECT_FALSE(above->collider()->IsEnabled()) << "rising at " << y;
        passed = passed || y > above->colliderTopPosition().y;
        return Character()->state() == PinselStateEnum::Landing;
      },
      3));
  EXPECT_TRUE(passed);
  EXPECT_EQ(game->level()->lastPlatform(), above);
  EXPECT_NEAR(Character()->Object()->Position().y, above->colliderTopPosition().y, 0.05f);
  EXPECT_TRUE(above->collider()->IsEnabled());
}

// The wind pushes Pinsel only in the air: a full wind towards -x accelerates it by 3 a second each second.
TEST_F(AdventureScene, TheWindPushesPinselInTheAirAndNotOnTheGround) {
  Load(kTwoLevels);
  game->wind()->SetNormalizedSpeed(-1);
  RunSeconds(1);
  ASSERT_TRUE(Character()->canJump());
  const float from = Character()->Object()->Position().x;
  EXPECT_NEAR(from, 0, 1e-3f) << "standing still";
  Character()->PrepJump();
  RunFrames(1);
  Character()->Jump(0, 0.3f);
  const float launched = Time::SinceSceneLoad();
  ASSERT_TRUE(RunUntil([&] { return Character()->state() == PinselStateEnum::Landing; }, 3));
  const float flight = Time::SinceSceneLoad() - launched;
  EXPECT_NEAR(Character()->Object()->Position().x - from, -3 * flight * flight / 2, 0.1f);
}

TEST_F(AdventureScene, TheWindGaugeShowsTheWindsStrengthAndItsDirection) {
  Load(kTwoLevels);
  const Weak<Image> gauge = SceneObject::Find("Hud/Panel/Wind/Gauge/Fill/Fill")->GetComponent<Image>();
  struct Case {
    float wind, fill, scale;
  };
  for (const Case& c : std::vector<Case>{{0, 0, -1}, {-0.5f, 0.5f, 1}, {1, 1, -1}}) {
    game->wind()->SetNormalizedSpeed(c.wind);
    EXPECT_FLOAT_EQ(gauge->Fill(), c.fill) << c.wind;
    EXPECT_EQ(gauge->Object()->Parent()->LocalScale().x, c.scale) << c.wind;
    EXPECT_FLOAT_EQ(game->wind()->windForce(), c.wind * 3);
  }
}

TEST_F(AdventureScene, TheGameStepsItsPhysicsFinerAndPutsTheStepBackWhenItGoes) {
  const float before = Time::PhysicsDelta();
  Load(kTwoLevels);
  EXPECT_FLOAT_EQ(Time::PhysicsDelta(), 0.015f);
  Scenes::LoadNow(sources.MakeTemplate("{}"));
  RunFrames(2);
  EXPECT_FLOAT_EQ(Time::PhysicsDelta(), before);
}

TEST_F(AdventureScene, ThePanelShowsPlayTimeAndTheFinishTextItsBonus) {
  EXPECT_EQ(GameUIController::TimerText(75.3f), "01:15");
  EXPECT_EQ(GameUIController::TimerText(3725), "02:05");
  EXPECT_EQ(GameUIController::FinishText(25), "Great Job! \r\n  Time bonus: 25 points");
}

}  // namespace
// Back on the rock for a try, Pinsel stands on it by the ground probes a moment before it settles onto it and lands:
// a press that comes at the landing, and a release during it, are kept until it stands.
TEST_F(AdventureScene, APressOrAReleaseWhilePinselSettlesOnTheRockIsKeptUntilItStands) {
  for (const bool releaseDuringTheLanding : {false, true}) {
    SCOPED_TRACE(releaseDuringTheLanding ? "released while landing" : "pressed while landing");
    Load(ShippedLevels(), 1);
    if (releaseDuringTheLanding) {
      ASSERT_TRUE(Character()->canJump()) << "stands by the probes";
      ASSERT_LT(Character()->rigidbody()->Velocity().y, 0) << "still settling";
      Character()->PrepJump();
      ASSERT_TRUE(Character()->isPreparingJump());
    }
    ASSERT_TRUE(RunUntil([&] { return Character()->state() == PinselStateEnum::Landing; }, 1));
    if (releaseDuringTheLanding)
      Character()->Jump();
    else
      Character()->PrepJump();
    RunSeconds(0.3f);
    if (!releaseDuringTheLanding) {
      EXPECT_TRUE(Character()->isPreparingJump()) << "the held press charges once Pinsel stands";
      EXPECT_EQ(Character()->state(), PinselStateEnum::JumpPrep);
      Character()->Jump();
    }
    EXPECT_FALSE(Character()->isPreparingJump());
    EXPECT_FALSE(Character()->isGrounded()) << "launched";
  }
}

}  // namespace pelluna::PinselAdventure
