/*
 * Checks how the route of planets and guns is laid: configuration first, then single flights and
 * rows of bottles, then whole routes, and last the small matrix and path helpers. A configuration
 * passes through Init into the generator, which appends chains to a ChainList, and each new chain
 * starts from the item of the one before it. The tests replace random outcomes with zero-width
 * ranges, fixed seeds or copies of the random state, so that exact values can be expected. A
 * generator needs Init before it lays chains, and the row tests also need a calculated flight in
 * its caches. Distances are in route units, with y growing downwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "core/diagnostics/Error.h"
#include "minigames/space/model/ChainGenerator.h"
#include "minigames/space/model/Matrix.h"

namespace pelluna::StarPlunder {
namespace {

// Eight alike variants with fixed values, so that only the progression and the geometry under test vary.
ChainJsonDataNew Plain(std::vector<float> levels, std::vector<float> light, std::vector<float> hard) {
  ChainJsonDataNew::Variant variant;
  // A one-element sequence whose range has equal ends: whatever the random state, each draw gives
  // this value.
  auto constant = [](float value) {
    ChainJsonDataNew::MinMaxSequenceData spec;
    spec.sequence = std::vector<ChainJsonDataNew::MinMax>{{value, value}};
    return spec;
  };
  variant.num_bottle_from_planet = constant(5);
  variant.jamp_rotate_from_planet = constant(-55);
  variant.fly_distance_from_planet = constant(500);
  variant.planet_radius = constant(110);
  variant.land_rotation = constant(0);
  variant.planet_rotation = constant(60);
  ChainJsonDataNew data;
  data.levels.item = {{std::move(levels)}};
  // The order matters, as both pools have the same type: the light pool comes first, the hard one
  // second.
  data.levels.end = {std::move(light), std::move(hard)};
  // Eight variants make 0 to 7 the valid level numbers; the refusal cases below use 8 and 12 as
  // unknown ones.
  data.variant.assign(8, variant);
  return data;
}

/// A straight flight without gravity, one step of 10 per sample, so that distances along it are sample numbers x 10.
struct StraightFlight : ::testing::Test {
  // NoGravity is static because it runs before any member of the fixture exists.
  StraightFlight() : generator(NoGravity()) {
    generator.Init(nullptr);
    // The flight stays in the generator's caches, where set_bottle finds it by sample number. A
    // speed of 1000 at a hundredth per sample gives the step of 10, and the stop rule ends the
    // flight at distance 2000, which is sample 200.
    generator.calc_path(0, 0, 1000, 0, [this](int i) { return generator.gunStopCalcPath(i); });
  }
  static Tuning NoGravity() {
    Tuning constants;
    constants.GRAVITY = 0;
    return constants;
  }
  // The flight runs level from the origin, so a bottle's x is also its distance along the path.
  std::vector<float> Along(const ChainSetting& chain) {
    std::vector<float> out;
    for (const auto& bottle : chain.bottles) out.push_back(bottle->x());
    return out;
  }
  ChainGenerator generator;
  // The fourth argument is the turning speed in degrees per second, the fifth the radius.
  PlanetSettings planet{"Earth1", 0, 0, 60, 100, {}};
  GunSettings gun{0, 0, 0};
};

TEST(ChainConfigTest, ValueSpecificationsBecomeTheSourceThatTheirDataNames) {
  Random random(5);
  ChainJsonDataNew::MinMaxSequenceData zeroWidth;
  // A range of no width counts as not given, so the sequence beside it is used. Were the range
  // taken, each draw would be 5 and fall outside 2 to 3.
  zeroWidth.min_max = ChainJsonDataNew::MinMax{5, 5};
  zeroWidth.sequence = std::vector<ChainJsonDataNew::MinMax>{{2, 3}};
  auto fromSequence = JsonToRandValue(zeroWidth, random);
  EXPECT_NE(dynamic_cast<Sequence*>(fromSequence.get()), nullptr);
  for (int draw = 0; draw < 20; ++draw) {
    const float value = fromSequence->value(random);
    EXPECT_TRUE(value >= 2 && value <= 3) << value;
  }

  // The copy still holds the sequence 2 to 3 and gains a random sequence as well. A range with
  // real width goes before both.
  ChainJsonDataNew::MinMaxSequenceData range = zeroWidth;
  range.min_max = ChainJsonDataNew::MinMax{10, 20};
  range.rand_sequence = std::vector<ChainJsonDataNew::MinMax>{{0, 1}};
  auto fromRange = JsonToRandValue(range, random);
  EXPECT_NE(dynamic_cast<MinMax*>(fromRange.get()), nullptr);

  // With only a random sequence given, each draw picks an element afresh. Forty draws are plenty
  // to meet both 1 and 4, and the fixed seed makes the result the same on each run.
  ChainJsonDataNew::MinMaxSequenceData picked;
  picked.rand_sequence = std::vector<ChainJsonDataNew::MinMax>{{1, 1}, {4, 4}};
  auto fromPicks = JsonToRandValue(picked, random);
  std::set<float> seen;
  for (int draw = 0; draw < 40; ++draw) seen.insert(fromPicks->value(random));
  EXPECT_EQ(seen, (std::set<float>{1, 4}));

  // Drawing from an empty specification gives 0 rather than failing. A whole configuration with
  // such a gap is still refused by Problem, as the case "nothing to draw" shows.
  EXPECT_EQ(JsonToRandValue({}, random)->value(random), 0);
}

TEST(ChainConfigTest, ASequenceCyclesOnFromTheElementAfterItsRandomStart) {
  for (int64_t seed = 1;; ++seed) {
    Random random(seed);
    std::vector<std::unique_ptr<IRandValue>> ranges;
    for (float value : {1.0f, 2.0f, 3.0f}) ranges.push_back(std::make_unique<MinMax>(value, value));
    Sequence sequence(std::move(ranges), random);
    // Current is an index, not a value: 2 means the third element. The seeds are tried in turn
    // until a sequence starts there, because only that start makes the first draw wrap round to 1.
    if (sequence.Current() != 2) continue;
    std::vector<float> values;
    for (int draw = 0; draw < 4; ++draw) values.push_back(sequence.value(random));
    EXPECT_EQ(values, (std::vector<float>{1, 2, 3, 1}));
    return;
  }
}

TEST(ChainConfigTest, TheStringFormConvertsAndRefusesWhatIsNotANumber) {
  ChainJsonData strings;
  strings.levels.item = {{"0,1.9,2.0"}};
  strings.levels.end = {"2", "3,4"};
  ChainJsonData::Variant variant{"0.5", "0", "0.1", "0", "0", "0.25", {}, {}, {}, {}, {}, {}};
  for (auto* spec :
       {&variant.num_bottle_from_planet, &variant.jamp_rotate_from_planet, &variant.fly_distance_from_planet,
        &variant.planet_radius, &variant.land_rotation, &variant.planet_rotation})
    spec->min_max = ChainJsonData::MinMax{"10", "20"};
  // Clears the range that the loop has just set, because a range with width would go before the
  // sequence under test.
  variant.planet_rotation = {};
  // Inside a sequence gaps are allowed: a missing element becomes a range ending at 0, and an
  // empty minimum beside "7" still converts.
  variant.planet_rotation.sequence = std::vector<std::optional<ChainJsonData::MinMax>>{std::nullopt, {{"", "7"}}};
  strings.variant = {variant};

  const ChainJsonDataNew data = ChainJsonDataNew::Convert(strings);
  // Conversion keeps the fraction of 1.9; it is the generator that later cuts it to level 1.
  EXPECT_EQ(data.levels.item[0].level, (std::vector<float>{0, 1.9f, 2}));
  EXPECT_EQ(data.levels.end.hard, (std::vector<float>{3, 4}));
  EXPECT_FLOAT_EQ(data.variant[0].reverse_rotation, 0.25f);
  ASSERT_TRUE(data.variant[0].planet_rotation.sequence);
  EXPECT_EQ((*data.variant[0].planet_rotation.sequence)[0].max, 0);
  EXPECT_EQ((*data.variant[0].planet_rotation.sequence)[1].max, 7);

  ChainJsonData emptyEntry = strings;
  emptyEntry.levels.item = {{"1,,2"}};
  EXPECT_THROW(ChainJsonDataNew::Convert(emptyEntry), FormatError);
  ChainJsonData nothing = strings;
  // The same half-empty pair that passes as a sequence element is refused as the specification's
  // only range.
  nothing.variant[0].land_rotation.min_max = ChainJsonData::MinMax{"", "3"};
  try {
    ChainJsonDataNew::Convert(nothing);
    // Reached only when nothing was thrown; without it a conversion that wrongly succeeded would
    // pass unnoticed.
    FAIL();
  } catch (const FormatError& error) {
    EXPECT_STREQ(error.what(), "all null error");
  }
}

TEST(ChainConfigTest, AConfigurationThatCannotDriveTheRouteGivesWayToTheBuiltInOne) {
  EXPECT_EQ(ChainJsonDataNew::BuiltIn().Problem(), "");
  ChainJsonDataNew good = Plain({0, 1.9f, 2.0f}, {2}, {3});
  ChainGenerator generator;
  EXPECT_TRUE(generator.Init(&good));
  // Levels are cut to whole numbers, not rounded: 1.9 becomes 1.
  EXPECT_EQ(generator.levels(), (std::vector<int>{0, 1, 2}));
  // A second start empties the tables before it fills them.
  EXPECT_TRUE(generator.Init(&good));
  EXPECT_EQ(generator.levels(), (std::vector<int>{0, 1, 2}));

  struct Bad {
    const char* what;
    void (*spoil)(ChainJsonDataNew&);
  };
  // Each case spoils one thing in a fresh copy of the good data, so a refusal can have no other
  // cause. The level -0.5 would become 0 if it were cut first, so the check has to look at the
  // value as written. A radius range is refused here because both its ends lie below zero.
  const Bad bad[] = {
      {"unknown level", [](ChainJsonDataNew& d) { d.levels.item[0].level.push_back(8); }},
      {"negative level", [](ChainJsonDataNew& d) { d.levels.item[0].level.push_back(-0.5f); }},
      {"unknown pool entry", [](ChainJsonDataNew& d) { d.levels.end.hard = {12}; }},
      {"empty pool", [](ChainJsonDataNew& d) { d.levels.end.ligth.clear(); }},
      {"no variants", [](ChainJsonDataNew& d) { d.variant.clear(); }},
      {"nothing to draw", [](ChainJsonDataNew& d) { d.variant[3].land_rotation = {}; }},
      {"radius never positive", [](ChainJsonDataNew& d) { d.variant[1].planet_radius.sequence = {{{-20, -5}}}; }},
      {"not a number", [](ChainJsonDataNew& d) { d.variant[0].gun_boss = std::nanf(""); }},
  };
  const auto builtIn = ChainJsonDataNew::BuiltIn();
  for (const Bad& each : bad) {
    ChainJsonDataNew spoilt = good;
    each.spoil(spoilt);
    EXPECT_NE(spoilt.Problem(), "") << each.what;
    // False means that the given data was turned down, not that the generator is unusable: it then
    // holds the built-in tables. Their size is the sum of the two built-in level lists, which Init
    // joins into one.
    EXPECT_FALSE(generator.Init(&spoilt)) << each.what;
    EXPECT_EQ(generator.levels().size(), builtIn.levels.item[0].level.size() + builtIn.levels.item[1].level.size())
        << each.what;
  }
}

TEST(ChainGeneratorTest, VariantsFollowTheLevelListTwoChainsEachAndThenAlternateBetweenThePools) {
  ChainJsonDataNew data = Plain({0, 3, 5}, {2}, {7});
  ChainGenerator generator({}, 3);
  // Each pool has a single entry, so the random pick within a pool cannot change the expected
  // names.
  generator.Init(&data);
  ChainList route{generator.getFirstGravity()};
  generator.generateNChain(16, route);
  std::vector<std::string> made;
  for (size_t k = 1; k < route.size(); ++k) {
    made.push_back(route[k]->generateId);
    EXPECT_EQ(route[k]->gravity->index, static_cast<int>(k));
  }
  // Variant 0 appears once because the starting planet took its first turn. After 3 and 5 have had
  // two chains each, six chains come from the hard pool (7), four from the light one (2), and the
  // sixteenth is hard again.
  EXPECT_EQ(made,
            (std::vector<std::string>{"0", "3", "3", "5", "5", "7", "7", "7", "7", "7", "7", "2", "2", "2", "2", "7"}));
}

TEST(ChainGeneratorTest, TheFirstChainIsAPlanetAtTheOriginWithNoBottlesAndNoCamera) {
  ChainGenerator generator({}, 11);
  generator.Init(nullptr);
  const auto first = generator.getFirstGravity();
  EXPECT_EQ(first->gravity->type(), "planet");
  EXPECT_EQ(first->gravity->x(), 0);
  EXPECT_EQ(first->gravity->y(), 0);
  EXPECT_TRUE(first->bottles.empty());
  EXPECT_EQ(first->camera.width, 0);
  EXPECT_EQ(first->camera.height, 0);
  EXPECT_EQ(generator.level(), 1);
}

TEST(ChainGeneratorTest, PlanetRecordsKeepTheirRadiusWithinTheSmallestAndLargestPlanet) {
  struct Case {
    float drawn, radius, scale;
  };
  // The scale is the radius after limiting, divided by 115: 300 is cut to 230 and gives 2, while
  // 10 and -5 are both raised to 60 and give about 0.52. The hero's place scales by a further 1.1.
  for (const Case c : {Case{300, 230, 2}, Case{10, 60, 120.0f / 230}, Case{-5, 60, 120.0f / 230}, Case{115, 115, 1}}) {
    const PlanetSettings planet("Earth1", 0, 0, 90, c.drawn, {});
    EXPECT_EQ(planet.radius(), c.radius) << c.drawn;
    EXPECT_FLOAT_EQ(planet.scale(), c.scale) << c.drawn;
    EXPECT_FLOAT_EQ(planet.hero_place_scale(), 1.1f * c.scale) << c.drawn;
    EXPECT_NEAR(planet.speed_rotation(), std::numbers::pi_v<float> / 2, 1e-5);
  }
}

TEST(ChainGeneratorTest, GunsFarBelowOrAboveTurnBackWithoutADrawAndPicturesFollowTheDistance) {
  ChainGenerator generator({}, 2);
  generator.Init(nullptr);
  // The saved state reveals any draw. A far gun must take none, since an extra one would shift all
  // later draws of a seeded route.
  const uint64_t before = generator.random().Save();
  // With y growing downwards, 700 is far below, and -45 aims back up; -700 is far above, and 45
  // aims back down.
  EXPECT_EQ(generator.rotateAngleGun(GunSettings(0, 700, 0)), -45);
  EXPECT_EQ(generator.rotateAngleGun(GunSettings(0, -700, 0)), 45);
  EXPECT_EQ(generator.random().Save(), before);
  std::set<float> angles;
  for (int draw = 0; draw < 100; ++draw) angles.insert(generator.rotateAngleGun(GunSettings(0, 0, 0)));
  EXPECT_EQ(angles, (std::set<float>{-45, 0, 45, 90}));

  std::set<std::string> near, far;
  for (int draw = 0; draw < 200; ++draw) {
    // Earth7 joins the choice at distance 50000 exactly; one unit earlier just the other six
    // pictures can come up.
    near.insert(generator.planetColor(49999));
    far.insert(generator.planetColor(50000));
  }
  EXPECT_EQ(near.count("Earth7"), 0u);
  EXPECT_EQ(near.size(), 6u);
  EXPECT_EQ(far.count("Earth7"), 1u);
}

TEST(ChainGeneratorTest, AGunFramesItsHopByItsAim) {
  struct Case {
    float rotation, left, top;
  };
  // The vertical shift is (427 - 150 - 35 - 150) / 2 = 46. A level gun has its frame's top at
  // -213.5; aiming down moves it to -167.5, aiming up to -259.5.
  const float h = 427;
  for (const Case c : {Case{90, -175, -h / 2 + (h - 150 - 35 - 150) / 2}, Case{0, -125, -h / 2},
                       Case{-45, -125, -h / 2 - (h - 150 - 35 - 150) / 2}}) {
    ChainJsonDataNew data = Plain({0, 0}, {0}, {0});
    ChainGenerator generator({}, 9);
    generator.Init(&data);
    // The gun is placed by hand as the route's last chain, so that the next one starts from it
    // with a known aim. The expected frame belongs to that next chain, and it keeps the width of
    // 640.
    auto start = std::make_shared<ChainSetting>();
    start->gravity = std::make_shared<GunSettings>(0, 0, c.rotation);
    start->camera = {0, 0, 640, h};
    ChainList route{start};
    generator.generateNChain(1, route);
    EXPECT_EQ(route[1]->camera.x, c.left) << c.rotation;
    EXPECT_FLOAT_EQ(route[1]->camera.y, c.top) << c.rotation;
    EXPECT_EQ(route[1]->camera.width, 640);
  }
}

TEST(ChainGeneratorTest, BoundsGrowDownToABottleBelowByTheirWholeHeightButNeverToTheRight) {
  ChainGenerator generator;
  Tuning constants;
  ChainSetting chain;
  chain.gravity = std::make_shared<PlanetSettings>("Earth1", 0, 0, 60, 100, constants);
  chain.bottles.push_back(std::make_shared<BottleSettings>("Bottle1", 500, 0, 0, constants));
  generator.calcBounds(chain);
  // The planet spans -100 to 100, which is 200, and a margin of 64 makes 264. The bottle at x =
  // 500 changes nothing.
  EXPECT_EQ(chain.bounds, Rect(-100, -100, 264, 264));
  chain.bottles.push_back(std::make_shared<BottleSettings>("Bottle1", -200, 150, 0, constants));
  // Bounds are worked out anew on each call: the margin of 64 is in the result once, not twice.
  generator.calcBounds(chain);
  // Left to the bottle's edge at -220; down by the distance from the top (-100) to its bottom edge (170).
  EXPECT_EQ(chain.bounds, Rect(-220, -100, 320 + 64, 200 + 270 + 64));
}

TEST_F(StraightFlight, TheRowKeepsItsSpacingAndKeepsClearOfTheItemItLeaves) {
  ChainSetting chain;
  generator.SetProgress(0, 1, 2);
  // From sample 6 (distance 60) to sample 31 (310): a span of 250 holds three bottles of six, whatever the layout.
  for (int run = 0; run < 10; ++run) {
    chain.bottles.clear();
    // The last argument counts samples, and the row ends six before it: 37 gives sample 31, or
    // distance 310. The other row tests work alike, for example 22 gives 160 and 120 gives 1140.
    generator.set_bottle(planet, chain, 6, false, 37);
    EXPECT_EQ(chain.bottles.size(), 3u);
    for (const auto& bottle : chain.bottles) {
      EXPECT_GT(bottle->x(), 55);
      EXPECT_LE(bottle->x(), 310);
      // Each bottle points back at the chain that carries it, and set_bottle has to set that link.
      EXPECT_EQ(bottle->chain, &chain);
      EXPECT_NE(bottle->movie_id(), "UFO");
    }
  }
  // A gun keeps 90 clear.
  for (int run = 0; run < 10; ++run) {
    chain.bottles.clear();
    generator.set_bottle(gun, chain, 10, false, 150);
    ASSERT_FALSE(chain.bottles.empty());
    EXPECT_GT(chain.bottles.front()->x(), 90);
  }
}

TEST_F(StraightFlight, AStretchTooShortForOneBottleStillDrawsItsPicture) {
  ChainSetting chain;
  // A copy of the random state, moved on by two draws, predicts where the generator's own must
  // stand. Even a row with no bottles uses both, so the draws after it stay in step.
  Random expected = generator.random();
  expected.Value();
  expected.Value();
  // Distance 60 to 160: 100 / 3 and 100 / 2 are below the spacing.
  generator.set_bottle(planet, chain, 2, false, 22);
  EXPECT_TRUE(chain.bottles.empty());
  EXPECT_EQ(generator.random().Save(), expected.Save());
}

TEST_F(StraightFlight, TheHelpRouteCentresItsRowOneGapAfterTheStart) {
  ChainSetting chain;
  // The second argument is 0 here and 1 in the other rows; with it the layout is no longer random,
  // so exact places can be expected.
  generator.SetProgress(0, 0, 2);
  generator.set_bottle(planet, chain, 4, false, 72);
  // Sample 4 lies at 40, but the row is measured from 60, clear of the planet, to 660. That span
  // of 600 makes five gaps of 120, so the four bottles leave one gap free at either end.
  EXPECT_EQ(Along(chain), (std::vector<float>{180, 300, 420, 540}));
}

TEST_F(StraightFlight, ABossFlightTooShortForAChestCarriesCoins) {
  ChainSetting chain;
  generator.SetProgress(0, 1, 2);
  for (int run = 0; run < 10; ++run) {
    chain.bottles.clear();
    generator.set_bottle(planet, chain, 4, true, 24);
    ASSERT_EQ(chain.bottles.size(), 1u);
    EXPECT_EQ(chain.bottles[0]->movie_id(), "BottleCoin");
    // The stretch runs from 60 to 180, and the one coin takes its middle.
    EXPECT_EQ(chain.bottles[0]->x(), 120);
  }
}

TEST_F(StraightFlight, ALongBossFlightPutsTheChestNearTheEndAndTheRowClearBehindIt) {
  ChainSetting chain;
  generator.SetProgress(0, 1, 2);
  generator.set_bottle(planet, chain, 6, true, 120);
  ASSERT_GE(chain.bottles.size(), 2u);
  const auto& chest = chain.bottles[0];
  EXPECT_TRUE(chest->boss());
  EXPECT_EQ(chest->radius(), 45);
  // The end lies at 1140; the chest 90 to 135 before it.
  EXPECT_GE(chest->x(), 1140 - 140);
  EXPECT_LE(chest->x(), 1140 - 90);
  float lastChest = chest->x();
  for (const auto& bottle : chain.bottles) {
    if (bottle->boss()) {
      // There may be more than one chest. The limit moves to the one met earliest in the flight,
      // and the coins listed after it must stay 100 behind that.
      lastChest = std::min(lastChest, bottle->x());
      continue;
    }
    EXPECT_EQ(bottle->movie_id(), "BottleCoin");
    EXPECT_LE(bottle->x(), lastChest - 100);
  }
}

TEST(ChainGeneratorTest, TheHelpRouteIsFiveCentredChestlessHops) {
  ChainGenerator generator({}, 21);
  generator.Init(nullptr);
  ChainList route;
  generator.helpChain(route);
  ASSERT_EQ(route.size(), 5u);
  for (size_t k = 0; k < route.size(); ++k) {
    EXPECT_EQ(route[k]->gravity->index, static_cast<int>(k));
    EXPECT_EQ(route[k]->gravity->type(), "planet");
    for (const auto& bottle : route[k]->bottles) EXPECT_FALSE(bottle->boss());
  }
  for (size_t k = 1; k < route.size(); ++k) {
    // Neighbouring radii differ by 15 at most; the extra 0.001 allows for float rounding.
    EXPECT_NEAR(route[k]->gravity->radius(), route[k - 1]->gravity->radius(), 15.001);
    EXPECT_GT(route[k]->gravity->x(), route[k - 1]->gravity->x());
    EXPECT_GE(route[k]->bottles.size(), 1u);
  }
  // Five help chains leave the level at 1, just as the single first planet does.
  EXPECT_EQ(generator.level(), 1);
  // The route then goes on from the last help planet.
  generator.generateNChain(10, route);
  EXPECT_EQ(route.size(), 15u);
}

// A long route from the built-in configuration: every item stands where the hero can reach it and the same seed gives
// the same route.
TEST(ChainGeneratorTest, ALongRouteIsSoundAndRepeatable) {
  auto lay = [](int64_t seed) {
    ChainGenerator generator({}, seed);
    generator.Init(nullptr);
    ChainList route{generator.getFirstGravity()};
    // The first planet and thirty batches of ten make the 301 chains expected below. Laying them
    // in batches also checks that each call carries on from the last item of the route.
    for (int batch = 0; batch < 30; ++batch) generator.generateNChain(10, route);
    return route;
  };
  for (int64_t seed : {1, 2, 3}) {
    const ChainList route = lay(seed);
    ASSERT_EQ(route.size(), 301u);
    int guns = 0, chests = 0;
    // Starts at 1 because the first chain has an empty camera by design and would fail the camera
    // check.
    for (size_t k = 1; k < route.size(); ++k) {
      const ChainSetting& chain = *route[k];
      const Settings& item = *chain.gravity;
      ASSERT_TRUE(std::isfinite(item.x()) && std::isfinite(item.y()));
      if (item.type() == "gun") ++guns;
      if (item.type() == "planet") {
        EXPECT_GE(item.radius(), 60);
        EXPECT_LE(item.radius(), 230);
      }
      EXPECT_FALSE(chain.camera.IsEmpty());
      for (const auto& bottle : chain.bottles) {
        if (bottle->boss()) ++chests;
        // Only the left and top edges are compared, since bounds do not grow to the right for a
        // bottle.
        EXPECT_TRUE(chain.bounds.x <= bottle->x() && chain.bounds.y <= bottle->y()) << k;
      }
    }
    EXPECT_GT(guns, 10);
    EXPECT_GT(chests, 10);
    const ChainList again = lay(seed);
    EXPECT_EQ(again.back()->gravity->x(), route.back()->gravity->x());
    EXPECT_EQ(again.back()->bottles.size(), route.back()->bottles.size());
  }
}

TEST(ChainGeneratorTest, AFlightEndsAtTheFirstSampleThatItsStopRuleTurnsDown) {
  ChainGenerator generator(StraightFlight::NoGravity());
  const int gunSamples = generator.calc_path(0, 0, 2000, 0, [&](int i) { return generator.gunStopCalcPath(i); });
  // The sample at which the rule says stop is still part of the flight, so the count is one more
  // than its index: 100 + 1.
  EXPECT_EQ(gunSamples, 101);  // steps of 20 reach 2000 at sample 100
  EXPECT_EQ(generator.cacheDist()[gunSamples - 1], 2000);

  ChainGenerator falling;
  const int planetSamples = falling.calc_path(0, 0, 0, 0, [&](int i) { return falling.planetStopCalcPath(i); });
  // The last sample is the first one at 500 or lower on the screen, and the one before it is still
  // above that line.
  EXPECT_GE(falling.cacheY()[planetSamples - 1], 500);
  EXPECT_LT(falling.cacheY()[planetSamples - 2], 500);

  std::vector<int> asked;
  // The rule is asked once per sample, in order and starting with sample 0, and true means go on.
  // The first false comes at 3, which makes four samples.
  const int samples = generator.calc_path(0, 0, 100, 0, [&](int i) {
    asked.push_back(i);
    return i < 3;
  });
  EXPECT_EQ(samples, 4);
  EXPECT_EQ(asked, (std::vector{0, 1, 2, 3}));
}

// Distances along a flight decide where bottles and planets stand, so a step's length is that of the step itself,
// squared as it is: straight up, each one is a hundredth of the speed at that moment, to the last bit.
TEST(ChainGeneratorTest, AStepIsAsLongAsTheMoveThatItMakes) {
  ChainGenerator generator;
  const int samples = generator.calc_path(0, 0, 0, -800, [&](int i) { return generator.planetStopCalcPath(i); });
  // Replays the flight in the same float arithmetic, since the comparison is exact. Gravity is
  // added after a step is measured: step 1 is 0.01 x 800 = 8 long, and only step 2 feels the pull.
  float vy = -800, distance = 0;
  for (int i = 1; i < samples; ++i) {
    ASSERT_EQ(generator.cacheLen()[i], std::abs(0.01f * vy)) << "step " << i;
    distance += generator.cacheLen()[i];
    ASSERT_EQ(generator.cacheDist()[i], distance) << "step " << i;
    vy += 0.01f * generator.constants().GRAVITY;
  }
}

TEST(ChainGeneratorTest, AFlightThatNeverLandsStaysWithinItsSamples) {
  // The starting planet and the first hop use variant 0; the later hops all use variant 1, which
  // holds the endless flight.
  ChainJsonDataNew data = Plain({0, 1}, {1}, {1});
  // Straight up and slower than any fall back: the flight needs more samples than there are.
  data.variant[1].jamp_rotate_from_planet.sequence = {{{-90, -90}}};
  data.variant[1].fly_distance_from_planet.sequence = {{{100000, 100000}}};
  Tuning weak;
  weak.GRAVITY = 1;
  ChainGenerator generator(weak, 4);
  ASSERT_TRUE(generator.Init(&data));
  ChainList route{generator.getFirstGravity()};
  generator.generateNChain(6, route);
  EXPECT_EQ(route.size(), 7u);
  // The sample limit ends such a flight in place of a landing, and the route still gets all six
  // chains.
  EXPECT_LE(generator.pathCount(), ChainGenerator::cache_num_points);
}

TEST(ChainGeneratorTest, APlanetThatKeepsLandingTooCloseGivesWayToAGun) {
  ChainJsonDataNew data = Plain({0}, {0}, {0});
  // A landing just off the planet's surface, and radii too small for the shrinking draws ever to clear it.
  for (auto& variant : data.variant) {
    variant.fly_distance_from_planet.sequence = {{{30, 30}}};
    // Just above zero, since a radius that can never be positive would make Init refuse the data.
    variant.planet_radius.sequence = {{{0.001f, 0.001f}}};
  }
  ChainGenerator generator({}, 5);
  // Must be accepted: after a refusal the built-in values would drive the route, and the test
  // would prove nothing about these.
  ASSERT_TRUE(generator.Init(&data));
  ChainList route{generator.getFirstGravity()};
  generator.generateNChain(3, route);
  ASSERT_EQ(route.size(), 4u);
  EXPECT_EQ(route[1]->gravity->type(), "gun");
}

TEST(ChainGeneratorTest, AHugeBottleCountStillKeepsTheRowSpaced) {
  ChainJsonDataNew data = Plain({0}, {0}, {0});
  // The count is far beyond both what a 32-bit integer holds and what fits on a flight, so the
  // spacing has to decide how many bottles there are.
  for (auto& variant : data.variant) variant.num_bottle_from_planet.sequence = {{{1e12f, 1e12f}}};
  ChainGenerator generator({}, 6);
  ASSERT_TRUE(generator.Init(&data));
  ChainList route{generator.getFirstGravity()};
  generator.generateNChain(4, route);
  for (size_t k = 1; k < route.size(); ++k) {
    const auto& bottles = route[k]->bottles;
    EXPECT_GE(bottles.size(), 2u) << k;
    // Measures straight from bottle to bottle, which on a curved flight is a little less than the
    // distance along it.
    for (size_t b = 1; b < bottles.size(); ++b)
      EXPECT_GT(std::hypot(bottles[b]->x() - bottles[b - 1]->x(), bottles[b]->y() - bottles[b - 1]->y()), 50) << k;
  }
}

TEST(MatrixTest, RotationAndTranslationKeepTheirOwnParts) {
  Matrix m;
  m.translate(1, 2);
  m.rotate(std::numbers::pi_v<float> / 2);
  EXPECT_NEAR(m.a, 0, 1e-6);
  EXPECT_NEAR(m.b, 1, 1e-6);
  EXPECT_NEAR(m.c, -1, 1e-6);
  EXPECT_NEAR(m.d, 0, 1e-6);
  EXPECT_EQ(m.tx, 1);
  EXPECT_EQ(m.ty, 2);
  // The shift is added as it stands and not turned by the rotation: 1 + 3 and 2 + 4. Turned by the
  // quarter circle it would have led to -3 and 5.
  m.translate(3, 4);
  EXPECT_EQ(m.tx, 4);
  EXPECT_EQ(m.ty, 6);
  Matrix s(1, 0, 0, 1, 5, 6);
  // Here too the shifts are simply added, 5 + 1 and 6 + 1, although the other matrix scales by 2
  // and 3; with scaling they would be 11 and 19. The scale itself does carry over into d.
  s.concat(Matrix(2, 0, 0, 3, 1, 1));
  EXPECT_EQ(s.tx, 6);
  EXPECT_EQ(s.ty, 7);
  EXPECT_EQ(s.d, 3);
}

TEST(MatrixTest, ThePathLooksUpByTheAngleInDegreesFromZeroTo360) {
  Path path;
  path.frameInAngle = 2;
  // Each entry holds its own index, so the result tells which entry was read.
  for (int k = 0; k < 720; ++k) path.angles.push_back(static_cast<float>(k));
  // Minus 90 degrees is first brought to 270, and two entries per degree make that 540.
  EXPECT_EQ(path.rotate(-std::numbers::pi_v<float> / 2), 540);
  EXPECT_EQ(path.rotate(std::numbers::pi_v<float> / 4), 90);
  path.angles.resize(10);
  // Entry 540 no longer exists in a table of ten, and the lookup gives 0 instead of reading past
  // the end.
  EXPECT_EQ(path.rotate(-std::numbers::pi_v<float> / 2), 0);
}

}  // namespace
}  // namespace pelluna::StarPlunder
