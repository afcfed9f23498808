#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"
#include "minigames/candyrunner/model/CandyRun.h"
#include "minigames/candyrunner/model/Fon.h"

namespace pelluna::SweetDash {
namespace {

constexpr float kFrame = 1.0f / 60;

// Kinds in pixels, y down; the pieces are kept small so that each test reads as a picture.
constexpr std::string_view kSettings = R"({"items": [
  {"type": "floor", "id": "Bg1Ground", "w": 400, "h": 120}, {"type": "floor", "id": "Bg2Ground", "w": 400, "h": 120},
  {"type": "floor", "id": "Bg1ChangeGround", "w": 400, "h": 120},
  {"type": "floor", "id": "Bg2ChangeGround", "w": 400, "h": 120},
  {"type": "floor", "id": "darkGround", "w": 10, "h": 10}, {"type": "candy", "id": "Candy1", "w": 40, "h": 40},
  {"type": "candy", "id": "Candy1", "w": 30, "h": 30}, {"type": "candy", "id": "CandyStar", "w": 60, "h": 60},
  {"type": "spike", "id": "Spike", "w": 60, "h": 40}, {"type": "bird", "id": "Bird", "w": 70, "h": 50},
  {"type": "mouse", "id": "Mouse", "w": 60, "h": 40}, {"type": "bonus", "id": "BonusMagneto", "w": 60, "h": 60},
  {"type": "bonus", "id": "Gift", "w": 60, "h": 60}, {"type": "springboard", "id": "Springboard", "w": 60, "h": 30},
  {"type": "sand", "id": "Sand", "w": 200, "h": 16},
  {"type": "sign", "id": "DistanceSign", "w": 60, "h": 110}, {"type": "sign", "id": "DistanceSignSmall", "w": 40, "h": 70}]})";
constexpr std::string_view kLevels = R"({"levels": [
  {"name": "Flat", "items": [{"name": "Candy1", "x": 100, "y": 50}, {"name": "darkGround", "x": 1000, "y": 0}]},
  {"name": "Behind", "items": [{"name": "Candy1", "x": -100, "y": -40}]},
  {"name": "Empty", "items": []}]})";
constexpr std::string_view kPoints = R"({"points": [{"distance": 5, "items": [{"name": "Flat"}]},
  {"distance": 10, "items": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}]})";

Resources Small() { return Resources::Load(kSettings, kLevels, kPoints); }

TEST(CandyResources, PixelsBecomeWorldUnitsAndTheLaterKindWins) {
  const Resources resources = Small();
  const LevelItemSettings& candy = resources.levelSettings.at("Flat")[0];
  EXPECT_FLOAT_EQ(candy.position.x + 20, 23);
  EXPECT_FLOAT_EQ(candy.position.y, -1.5f);
  EXPECT_FLOAT_EQ(resources.itemSettings.at("Candy1").w, 0.9f);
  // The marker keeps its kind but shows no picture, and so has no extent.
  EXPECT_EQ(resources.itemSettings.at("darkGround").movieId, "");
  ASSERT_EQ(resources.chainSet.size(), 2u);
  EXPECT_EQ(resources.chainSet[1].chains, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_THROW(Resources::Load(R"({"items": []})", kLevels, kPoints), Error);
  EXPECT_THROW(Resources::Load("{items", kLevels, kPoints), Error);
  // The game's own pieces load, and each of them carries the ground on.
  const Resources& own = Resources::BuiltIn();
  for (const auto& [name, items] : own.levelSettings)
    EXPECT_TRUE(std::ranges::any_of(items, [](const auto& e) { return e.position.x > 0; })) << name;
}

TEST(CandyResources, TheRecordsReadTheirXmlFormAndTellThemselvesForTheLog) {
  const auto kinds = SettingsData::Load(
      R"(<root><item type="candy" id="CandyStar" x="10" y="20.5" w="60" h="60"/><item type="floor" id="G"/></root>)");
  ASSERT_TRUE(kinds);
  ASSERT_EQ(kinds->items.size(), 2u);
  EXPECT_EQ(kinds->items[0].ToString(), "SettingsItem: candy Id: CandyStar X: 10 Y: 20.5 W: 60 H: 60");
  const auto levels = LevelsData::Load(R"(<levels><level name="Flat">
      <item name="Candy1" x="100" y="50" rotation="0.5" background="true"/><item name="Spike" x="-3" background="0"/>
    </level></levels>)");
  ASSERT_TRUE(levels);
  EXPECT_EQ(levels->levels[0].ToString(),
            "Level: Flat\n   Item Candy1 x: 100 y: 50 rotation: 0.5 background: True\n"
            "   Item Spike x: -3 y: 0 rotation: 0 background: False");
  const auto points = ChainsData::Load(R"(<data><point distance="250"><item name="Run" value="1.5"/></point></data>)");
  ASSERT_TRUE(points);
  EXPECT_EQ(points->points[0].ToString(), "ChainPoint: 250\n   ChainPointItem: Run Value: 1.5");

  // Text of another record, or a number that is none, gives nothing and says why.
  std::vector<std::string> errors;
  const Log::Listener listener([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  EXPECT_FALSE(SettingsData::Load("<levels><level name=\"Flat\"/></levels>"));
  EXPECT_FALSE(ChainsData::Load(R"(<data><point distance="far"/></data>)"));
  EXPECT_FALSE(LevelsData::Load("<levels><level"));
  ASSERT_EQ(errors.size(), 3u);
  for (const std::string& error : errors) EXPECT_NE(error.find("Exception loading config file: "), std::string::npos);
  EXPECT_NE(errors[0].find("levels"), std::string::npos);
}

TEST(CandyWorld, ALevelListPutsItsFirstNameBackIntoItsSecondHalf) {
  const Resources resources = Small();
  for (int seed = 0; seed < 20; ++seed) {
    CandyRun run(resources);
    run.random.Seed(seed);
    run.chainSet = resources.chainSet;
    // The first spawn point holds from the start, whatever its distance.
    EXPECT_EQ(run.GetLevelId(), "Flat");
    EXPECT_EQ(run.chainSet[0].chains, (std::vector<std::string>{"Flat"}));
    run.hero.x = 10 * 500 + 1;
    EXPECT_EQ(run.GetLevelId(), "A");
    const auto& list = run.chainSet[1].chains;
    EXPECT_TRUE(list == (std::vector<std::string>{"B", "A", "C"}) || list == (std::vector<std::string>{"B", "C", "A"}));
  }
}

TEST(CandyWorld, GroundFillsUpToEachObjectAndBuildingStopsOnAPieceThatCannotGoOn) {
  const Resources resources = Small();
  CandyRun run(resources);
  run.StartGame();
  // Ground starts 10 units left of the hero and reaches past the piece's last object, in steps of its width.
  const Item& first = **std::ranges::find_if(run.Items(), [](const auto& item) { return item->kind == Kind::Ground; });
  EXPECT_FLOAT_EQ(first.Left(), -10);
  EXPECT_FLOAT_EQ(first.Top(), 0);
  EXPECT_FLOAT_EQ(std::fmod(run.groundX + 10, 12), 0);
  EXPECT_GE(run.groundX, 4 + 30);
  // The candy is centred where it was put.
  EXPECT_TRUE(std::ranges::any_of(run.Items(), [](const auto& item) {
    return item->kind == Kind::Candy && std::abs(item->position.x - 7) < 1e-4f &&
           std::abs(item->position.y + 1.5f) < 1e-4f;
  }));
  for (const std::string piece : {"Behind", "Empty", "Missing"}) {
    run.chainSet = {{0, {piece}}};
    const float end = run.groundX;
    run.hero.x = end;
    run.camera.Step(0.6f, run.hero, 1);
    run.BuildAhead();
    EXPECT_EQ(run.groundX, end) << piece;
  }
}

TEST(CandyWorld, GroundOfNoWidthDoesNotHangThePlacing) {
  constexpr std::string_view thin = R"({"items": [{"type": "floor", "id": "Bg1Ground", "w": 0, "h": 0},
    {"type": "floor", "id": "darkGround", "w": 0, "h": 0}, {"type": "candy", "id": "Candy1", "w": 40, "h": 40}]})";
  const Resources resources = Resources::Load(thin, kLevels, kPoints);
  CandyRun run(resources);
  run.StartGame();
  run.Tick(kFrame);
  EXPECT_FLOAT_EQ(run.groundX, -10);
}

/// A hero running on an endless floor of the small kinds.
struct Runner : testing::Test {
  Resources resources = Small();
  CandyRun run{resources};
  std::vector<std::string> sounds;
  Runner() {
    run.onSound = [this](const std::string& name) { sounds.push_back(name); };
    run.StartGame();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) run.Tick(kFrame);
  }
  Item& Candy(float x, float y, const std::string& kind = "Candy1") { return *run.Place(kind, x, y, false); }
};

TEST_F(Runner, AHeldJumpLiftsForFourTenthsOfASecondAndTheAirJumpComesOnce) {
  run.Press();
  EXPECT_EQ(run.state, CandyRun::JUMP);
  EXPECT_FLOAT_EQ(run.speed.x, 14.4f);
  Frames(30);
  // Gravity 69 and the lift 22.5 for 0.4 s, over half a second.
  EXPECT_NEAR(run.speed.y, 23.4f - 69 * 0.5f + 22.5f * 0.4f, 0.5f);
  run.Press();  // still held
  run.Release();
  run.Press();
  run.Release();
  run.Press();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SoundDubbleJump"), 1);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SoundJump"), 1);
  Frames(120);
  EXPECT_EQ(run.state, CandyRun::RUN);
  EXPECT_NEAR(run.hero.y, 0, 0.05f);
  EXPECT_FALSE(run.doubleJump);
}

TEST_F(Runner, WithoutEatingHeTurnsHungryAndCollapsesAndLosesALife) {
  run.Press();
  run.Release();
  int hungryAt = 0, deadAt = 0;
  for (int frame = 1; frame < 600 && run.GetLives() == 3; ++frame) {
    run.Tick(kFrame);
    if (!hungryAt && !run.happy) hungryAt = frame;
    if (!deadAt && run.state == CandyRun::DEAD) deadAt = frame;
  }
  EXPECT_NEAR(hungryAt / 60.0f, 2.5f, 0.05f);
  EXPECT_NEAR(deadAt / 60.0f, 4.5f, 0.05f);
  EXPECT_EQ(run.GetLives(), 2);
  EXPECT_EQ(run.state, CandyRun::IDLE);
  EXPECT_TRUE(run.happy);
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "SoundDeath"), sounds.end());
}

TEST_F(Runner, EatingRaisesSpeedAndPointsAndAStreakEarnsItsWord) {
  std::vector<int> words;
  run.onWord = [&](int word) { words.push_back(word); };
  run.Press();
  run.Release();
  // Thinner than one step's way, the candies are still eaten: the hero's trigger sweeps.
  for (int i = 0; i < 8; ++i) Candy(run.hero.x + 2 + i * 0.1f, 1.5f);
  Frames(30);
  EXPECT_EQ(run.GetPoints(), 8 * 9);
  EXPECT_EQ(words, (std::vector{0}));
  Candy(run.hero.x + 2, 1.5f, "CandyStar");
  for (int i = 0; i < 5; ++i) Candy(run.hero.x + 2.5f + i * 0.1f, 1.5f);
  Frames(30);
  EXPECT_EQ(run.GetPoints(), 13 * 9 + 30);
  EXPECT_EQ(words, (std::vector{0, 1}));
  EXPECT_LE(run.speed.x, 15);
}

TEST_F(Runner, TheEatingLookLastsItsTimeFromTheFirstBiteThoughMoreFollow) {
  run.Press();
  run.Hit(Candy(run.hero.x, 1));
  EXPECT_TRUE(run.eat);
  Frames(9);
  run.Hit(Candy(run.hero.x, 1));
  EXPECT_TRUE(run.eat);
  Frames(5);  // 0.23 s after the first bite
  EXPECT_FALSE(run.eat);
}

TEST_F(Runner, PointsGrowPastTheDifficultyThreshold) {
  run.Press();
  for (const auto [metres, gained] : {std::pair{10001, 9}, {14001, 10}}) {
    run.hero.x = metres * 500.0f;
    const int before = run.GetPoints();
    Item& candy = Candy(run.hero.x, 1);
    run.Hit(candy);
    EXPECT_EQ(run.GetPoints() - before, gained) << metres;
  }
}

// The counter, the signs and the harder running follow the distance values that are stored: the record's initial
// ones, by which 500 units make a metre, and those of a world whose unit is a metre. A sign comes to the view with
// the distance that it reads, once it is a screen ahead of the hero.
TEST(CandyDistance, TheCounterTheSignsAndTheHarderRunFollowTheStoredDistanceValues) {
  struct Case {
    float perUnit, replay, metre;
  };
  for (const auto [perUnit, replay, metre] : {Case{0.002f, 500, 500}, Case{1, 1, 1}}) {
    const Resources resources = Small();
    Tuning tuning;
    tuning._1_DISTANCE_RATIO = perUnit;
    tuning.DISTANCE_SIGN_REPLAY = replay;
    CandyRun run{resources, tuning};
    std::vector<std::pair<float, int>> signs;
    run.onAdded = [&](const Item& item) {
      if (item.kind == Kind::Sign) signs.emplace_back(item.position.x, item.distance);
    };
    run.StartGame();
    run.hero.x = 3.998f * metre;
    EXPECT_EQ(run.HeroDistance(), 3) << metre;
    // Far ahead, the signs stand alone.
    run.groundX = 1e9f;
    run.hero.x = 500 * metre - run.camera.Width() - 0.5f;
    run.Frame(kFrame);
    EXPECT_TRUE(signs.empty()) << metre;
    run.hero.x += 1;
    run.Frame(kFrame);
    run.hero.x += 500 * metre;
    run.Frame(kFrame);
    EXPECT_EQ(signs, (std::vector<std::pair<float, int>>{{500 * metre, 500}, {1000 * metre, 1000}})) << metre;
    run.hero.x = 9999 * metre;
    EXPECT_FLOAT_EQ(run.TimeAddSpeed(), -1.2f) << metre;
    run.hero.x = 12000 * metre;
    EXPECT_NEAR(run.TimeAddSpeed(), -1.2f - 2 * 0.03f, 1e-4f) << metre;
  }
}

// A distance sign looks for the ground under it within the collider of its template, set off by the collider's
// offset: the ground here ends 0.7 units before the sign's place.
TEST(CandyDistance, ASignIsBigWhereItsCollidersFootprintMeetsGround) {
  struct Case {
    Vector2 size, offset;
    const char* kind;
  };
  for (const auto& [size, offset, kind] :
       {Case{{1, 1}, {0, 0}, "DistanceSignSmall"}, Case{{2, 1}, {0, 0}, "DistanceSign"},
        Case{{1, 1}, {-1, 0}, "DistanceSign"}, Case{{2, 1}, {0, 3}, "DistanceSignSmall"}}) {
    const Resources resources = Small();
    Tuning tuning;
    tuning._1_DISTANCE_RATIO = 1;
    tuning.DISTANCE_SIGN_REPLAY = 1;
    CandyRun run{resources, tuning};
    run.signColliderSize = size;
    run.signColliderOffset = offset;
    std::vector<std::string> signs;
    run.onAdded = [&](const Item& item) {
      if (item.kind == Kind::Sign) signs.push_back(item.picture);
    };
    run.StartGame();
    run.groundX = 1e9f;
    run.Place("Bg1Ground", 500 - 0.7f - 12, 0, true);
    run.hero.x = 500 - run.camera.Width() + 0.5f;
    run.Frame(kFrame);
    EXPECT_EQ(signs, (std::vector<std::string>{kind})) << size.x << " " << offset.x << " " << offset.y;
  }
}

TEST_F(Runner, TheMagnetPullsNearCandiesToTheMouth) {
  run.Press();
  run.EnableBonus(CandyRun::MAGNET);
  Item& near = Candy(run.hero.x + 5, 5);
  Item& far = Candy(run.hero.x + 20, 20);
  Frames(20);
  EXPECT_TRUE(near.eaten);
  EXPECT_FALSE(far.flying);
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "SoundMagnit"), sounds.end());
  Frames(60 * 5);
  EXPECT_FALSE(run.magnetBonus);
}

TEST_F(Runner, AnEnemyCostsSpeedOnceASecondAndTheHelmetTramplesIt) {
  std::vector<Vector2> clouds;
  run.onKickCloud = [&](Vector2 at) { clouds.push_back(at); };
  run.Press();
  Item& spike = *run.Place("Spike", run.hero.x, 1, false);
  Item& second = *run.Place("Spike", run.hero.x, 1, false);
  Frames(1);
  run.Hit(spike);
  run.invulnerability = 0;
  const float before = run.speed.x;
  run.Hit(spike);
  run.Hit(second);
  EXPECT_NEAR(run.speed.x, before - 1.65f, 1e-4f);
  EXPECT_TRUE(clouds.empty()) << "only a trampled enemy leaves a cloud";
  run.EnableBonus(CandyRun::DINO);
  const int points = run.GetPoints();
  Item& third = *run.Place("Spike", run.hero.x, 1, false);
  run.Hit(third);
  EXPECT_TRUE(third.killed);
  EXPECT_EQ(run.GetPoints(), points);  // a spike is worth nothing
  EXPECT_EQ(sounds.back(), "SoundBrushKick");
  // Trampled, a bird flies on under its burst and a mouse stands; each has its own points and sound.
  Item& bird = *run.Place("Bird", run.hero.x + 5, 3, false);
  Item& mouse = *run.Place("Mouse", run.hero.x + 5, 1, false);
  mouse.walks = true;
  run.Hit(bird);
  EXPECT_EQ(sounds.back(), "SoundBirdKick");
  run.Hit(mouse);
  EXPECT_EQ(sounds.back(), "SoundRatKick");
  EXPECT_EQ(run.GetPoints(), points + 30 + 20);
  // Each trampled enemy leaves one cloud, somewhere within half a unit of it each way.
  const Item* trampled[] = {&third, &bird, &mouse};
  ASSERT_EQ(clouds.size(), 3u);
  bool shifted = false;
  for (size_t i = 0; i < clouds.size(); ++i) {
    const Vector2 off = clouds[i] - trampled[i]->position;
    EXPECT_LE(std::abs(off.x), 0.5f);
    EXPECT_LE(std::abs(off.y), 0.5f);
    shifted = shifted || off.x != 0 || off.y != 0;
  }
  EXPECT_TRUE(shifted) << "the clouds stand where the enemies did, unshifted";
  const float birdAt = bird.position.x, mouseAt = mouse.position.x;
  run.Frame(0.5f);
  EXPECT_NEAR(bird.position.x, birdAt - 2.25f, 1e-4f);
  EXPECT_EQ(mouse.position.x, mouseAt);
  // A bonus of an unknown picture keeps the helmet.
  EXPECT_EQ(run.Place("Gift", 0, 0, false)->bonusType, CandyRun::DINO);
}

// A generator state whose next draw is 1 exactly, the top of a float draw: the numbered pictures and sounds draw from
// below 1, so that even this draw names one that exists.
constexpr uint64_t kDrawOfOne = 576458565170428936u;

TEST_F(Runner, ADrawOfOneStillNamesAFootstepASpringboardAndAHillThatExist) {
  Random probe;
  probe.Restore(kDrawOfOne);
  ASSERT_EQ(probe.Value(), 1.0f);
  run.state = CandyRun::RUN;
  run.speed.x = 12;
  run.random.Restore(kDrawOfOne);
  run.Step(0.02f);
  ASSERT_FALSE(sounds.empty());
  EXPECT_TRUE(sounds.back() == "SoundFootRight4" || sounds.back() == "SoundFootLeft4") << sounds.back();
  run.random.Restore(kDrawOfOne);
  EXPECT_EQ(run.Place("Springboard", 0, 0, false)->picture, "Springboard4");
  Fon fon;
  std::vector<std::string> hills;
  fon.onPlace = [&](int, Fon::Layer layer, const std::string& name, Vector2) {
    if (layer == Fon::Front) hills.push_back(name);
    return Vector2{6, 2};
  };
  fon.StartGame({0, 6.5f}, -20);
  fon.random.Restore(kDrawOfOne);
  fon.Update({0, 6.5f}, -15, 15, 1.0f / 60);
  ASSERT_FALSE(hills.empty());
  EXPECT_EQ(hills.front(), "Bg1Front9");
}

TEST_F(Runner, TheCameraSettlesOnAStandingHero) {
  for (int i = 0; i < 200; ++i) run.camera.Step(run.GetSpeed(), run.hero, 0.02f);
  EXPECT_NEAR(run.camera.size, 8.16f, 1e-3f);
  EXPECT_NEAR(run.camera.startY, 7.16f, 1e-3f);
  run.camera.Boom();
  run.camera.Step(run.GetSpeed(), run.hero, 0.02f);
  EXPECT_NEAR(run.camera.position.y, 7.16f - 0.28f, 1e-3f);
}

TEST(CandyBot, ThreeCollapsesEndTheGameOnce) {
  // A bot that jumps only when something is ahead of him: he eats what lies in his way and no more. He runs on the
  // game's own pieces, in the scene's metres that their spawn points count.
  Tuning tuning;
  tuning._1_DISTANCE_RATIO = 1;
  tuning.DISTANCE_SIGN_REPLAY = 1;
  CandyRun run(Resources::BuiltIn(), tuning);
  run.random.Seed(7);
  int ends = 0, collapses = 0;
  run.onEnd = [&] { ++ends; };
  run.StartGame();
  bool wasDead = false;
  int frame = 0;
  for (; frame < 60 * 600 && !run.Ended(); ++frame) {
    if (run.state == CandyRun::IDLE) run.Press();
    if (run.state == CandyRun::RUN && std::ranges::any_of(run.Items(), [&](const auto& item) {
          return (item->IsEnemy() || item->big) && item->position.x - run.hero.x > 1 &&
                 item->position.x - run.hero.x < 3;
        }))
      run.Press();
    run.Tick(kFrame);
    run.Release();
    if (run.state == CandyRun::DEAD && !wasDead) ++collapses;
    wasDead = run.state == CandyRun::DEAD;
  }
  EXPECT_TRUE(run.Ended());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(collapses, 3);
  EXPECT_EQ(run.GetLives(), 0);
  EXPECT_GT(run.GetPoints(), 100);
  EXPECT_GT(frame, 60 * 20);
  EXPECT_EQ(run.GetExit(), 1);
  EXPECT_TRUE(run.Items().empty());
  run.EndGame(true);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace pelluna::SweetDash

namespace pelluna::SweetDash {
namespace {

TEST(CandyFon, LayersFillAheadOfTheCameraAndAChangeBeginsWithTheOldSetsTransition) {
  Fon fon;
  std::vector<std::string> placed[Fon::kLayers];
  std::vector<std::string> skies;
  fon.onPlace = [&](int, Fon::Layer layer, const std::string& name, Vector2) {
    placed[layer].push_back(name);
    return Vector2{layer == Fon::Back ? 30.0f : 6.0f, 2};
  };
  fon.onSky = [&](const std::string& sky) { skies.push_back(sky); };
  fon.StartGame({0, 6.5f}, -20);
  fon.Update({0, 6.5f}, -15, 15, 1.0f / 60);
  // The far layers add one piece a frame, the near ones fill up at once.
  EXPECT_EQ(placed[Fon::Back], (std::vector<std::string>{"Bg1Back"}));
  EXPECT_EQ(placed[Fon::BackClouds].size(), 1u);
  EXPECT_GE(placed[Fon::Front].size(), 5u);
  for (int layer = 0; layer < Fon::kLayers; ++layer) {
    const float origin = Fon::LayerOffset(static_cast<Fon::Layer>(layer), {0, 6.5f}).x;
    for (const Fon::Piece& piece : fon.pieces[layer]) EXPECT_LT(origin + piece.local.x, 15 + 10) << layer;
  }
  fon.ChangeFon("Bg2");
  fon.Update({0, 6.5f}, -15, 30, 0.5f);
  fon.Update({0, 6.5f}, -15, 60, 0.6f);
  EXPECT_EQ(placed[Fon::Back], (std::vector<std::string>{"Bg1Back", "Bg1ChangeBack", "Bg2Back"}));
  EXPECT_EQ(skies, (std::vector<std::string>{"Bg1Sky", "Bg2Sky"}));
  EXPECT_EQ(fon.oldSkyAlpha, 0);
  EXPECT_TRUE(placed[Fon::Front].back().starts_with("Bg2Front"));
}

// Clouds are put at their heights in the world, near ones 8 to 14 units up and far ones at 4, wherever the camera and
// so their layers stand when they are placed; the far hills keep their place in their layer.
TEST(CandyFon, CloudsArePutAtTheirHeightsInTheWorld) {
  Fon fon;
  fon.onPlace = [](int, Fon::Layer, const std::string&, Vector2) { return Vector2{6, 2}; };
  for (const float cameraY : {6.5f, 7.6f, 12.0f}) {
    const Vector2 camera{0, cameraY};
    fon.StartGame(camera, -20);
    fon.Update(camera, -15, 15, 1.0f / 60);
    const auto worldY = [&](Fon::Layer layer, const Fon::Piece& piece) {
      return camera.y + Fon::LayerOffset(layer, camera).y + piece.local.y;
    };
    ASSERT_FALSE(fon.pieces[Fon::FrontClouds].empty());
    for (const Fon::Piece& piece : fon.pieces[Fon::FrontClouds]) {
      EXPECT_GE(worldY(Fon::FrontClouds, piece), 8 - 1e-4f) << cameraY;
      EXPECT_LE(worldY(Fon::FrontClouds, piece), 14 + 1e-4f) << cameraY;
    }
    ASSERT_EQ(fon.pieces[Fon::BackClouds].size(), 1u);
    EXPECT_NEAR(worldY(Fon::BackClouds, fon.pieces[Fon::BackClouds][0]), 4, 1e-4f) << cameraY;
    EXPECT_EQ(fon.pieces[Fon::Back][0].local.y, -2.15f);
  }
}

// What the hero touches changes his run: a springboard throws him high and gives back the air jump, sand brakes him a
// little with a softer step, and the helmet's boost goes past the top speed until the next bite cuts it back.
TEST_F(Runner, SpringboardsSandAndTheHelmetChangeHisRun) {
  run.Press();
  run.Release();
  run.Press();
  ASSERT_TRUE(run.doubleJump);
  run.Hit(*run.Place("Springboard", run.hero.x, 1, false));
  EXPECT_EQ(run.speed.y, 37.5f);
  EXPECT_FALSE(run.doubleJump);
  EXPECT_EQ(run.state, CandyRun::JUMP);
  Frames(150);
  ASSERT_EQ(run.state, CandyRun::RUN);
  run.footTimer = 0;
  sounds.clear();
  const float before = run.speed.x;
  run.Hit(*run.Place("Sand", run.hero.x, 0, false));
  EXPECT_NEAR(run.speed.x, before - 0.024f, 1e-5f);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_TRUE(sounds[0].ends_with("1") || sounds[0].ends_with("2")) << sounds[0];
  run.speed.x = 14.4f;
  run.EnableBonus(CandyRun::DINO);
  EXPECT_NEAR(run.speed.x, 16.8f, 1e-5f);
  run.Hit(Candy(run.hero.x, 1));
  EXPECT_EQ(run.speed.x, 15);
}

// In test mode the hero never slows, enemies cost him nothing, and he may jump in the air as often as he likes.
TEST(CandyGod, TheTestModeHeroNeitherSlowsNorRunsOutOfAirJumps) {
  const Resources resources = Small();
  Tuning tuning;
  tuning.isGod = true;
  CandyRun run(resources, tuning);
  int airJumps = 0;
  run.onSound = [&](const std::string& name) { airJumps += name == "SoundDubbleJump"; };
  run.StartGame();
  run.Press();
  for (int i = 0; i < 4; ++i) {
    run.Release();
    run.Press();
  }
  EXPECT_EQ(airJumps, 4);
  run.invulnerability = 0;
  run.Hit(*run.Place("Spike", run.hero.x, 1, false));
  for (int i = 0; i < 120; ++i) run.Tick(kFrame);
  EXPECT_FLOAT_EQ(run.speed.x, 14.4f);
}

// A change of background is placed once the ground passes its mark, with one transition piece, and the screen
// changes only when the hero runs past it.
TEST_F(Runner, TheBackgroundChangesWhereItsTransitionLiesOnceTheHeroPassesIt) {
  std::vector<std::string> backgrounds;
  run.onBackground = [&](const std::string& id) { backgrounds.push_back(id); };
  EXPECT_GE(run.generatedBackgroundX, 600);
  EXPECT_LE(run.generatedBackgroundX, 900);
  run.generatedBackgroundX = run.groundX - 1;
  run.AddChainElements("Flat", run.groundX);
  ASSERT_EQ(run.changeBackgroundMarkers.size(), 1u);
  const float mark = run.changeBackgroundMarkers[0];
  EXPECT_EQ(std::ranges::count_if(run.Items(), [](const auto& item) { return item->picture == "Bg1ChangeGround"; }), 1);
  EXPECT_EQ(run.generatedBackgroundId, "Bg2");
  EXPECT_TRUE(std::ranges::any_of(run.Items(), [](const auto& item) { return item->picture == "Bg2Ground"; }));
  run.hero.x = mark;
  run.Frame(kFrame);
  EXPECT_TRUE(backgrounds.empty());
  run.hero.x = mark + 0.01f;
  run.Frame(kFrame);
  EXPECT_EQ(backgrounds, (std::vector<std::string>{"Bg2"}));
  EXPECT_EQ(run.currentBackgroundId, "Bg2");
}

}  // namespace
}  // namespace pelluna::SweetDash
