/*
 * Checks the rocket jumper's rules with no scene loaded: level building, scoring and boosts,
 * camera and ending, steering, platform contacts and the scrolling background. Randomness comes
 * from a Random with a fixed seed, so a failure repeats exactly. Most tests drive a single rule
 * object by hand and pass in positions and frame times. The last one joins them all in a frame
 * loop, where a simple player steers, bounces and collects until Climb reports an end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "minigames/rocket/model/Climb.h"

namespace pelluna::Zoomjet {
namespace {

// Platforms and rocket share one range across, shifted left by the spacing of 1.75: from -1.75 to
// 21.3 - 1.75 = 19.55.
constexpr float kBoard = 21.3f;

TEST(RocketLevel, RowsThinOutBySectionAndKeepTheirPlatformsApart) {
  for (int64_t seed = 1; seed <= 20; ++seed) {
    Random random(seed);
    Tuning tuning;
    LevelBuilder builder(tuning, random);
    const std::vector<PlatformPlan> level = builder.SpawnRows(kBoard, 2);
    // Grouped by row, because the spacing rule holds only between platforms of the same row.
    std::map<int, std::vector<float>> rows;
    for (const PlatformPlan& plan : level) {
      rows[plan.row].push_back(plan.x);
      EXPECT_FLOAT_EQ(plan.y, 2.5f * static_cast<float>(plan.row) + 10);
      EXPECT_GE(plan.x, -1.75f);
      EXPECT_LE(plan.x, kBoard - 1.75f);
    }
    // Every attempt yields a platform: two a row up to row 66, one up to row 133, none above.
    ASSERT_EQ(level.size(), 67u * 2 + 67u) << seed;
    for (const auto& [row, xs] : rows) {
      EXPECT_EQ(xs.size(), row < 67 ? 2u : 1u) << row;
      if (xs.size() == 2) EXPECT_GT(std::abs(xs[0] - xs[1]), 3.5f);
    }
    EXPECT_EQ(level.back().row, 133);
    // The last row gives the height used as the top elsewhere: 2.5 * 133 + 10 = 342.5.
    EXPECT_FLOAT_EQ(level.back().y, 342.5f);
  }
}

TEST(RocketLevel, ANarrowBoardEndsItsSearchForAFreePlaceAndBuildsTheRest) {
  Random random(3);
  Tuning tuning;
  LevelBuilder builder(tuning, random);
  // Narrower than four spacings: a second platform never fits beside the first.
  EXPECT_FALSE(builder.GetAvaiableXPosition({0.5f}, 3).has_value());
  // With nothing placed yet, even this board has room, so each row still gets its first platform.
  EXPECT_TRUE(builder.GetAvaiableXPosition({}, 3).has_value());
  const std::vector<PlatformPlan> level = builder.SpawnRows(3, 1);
  // The 67 lower rows ask for two platforms and get one, and the 67 upper rows get the one they
  // ask for: 134 in all. A row that runs out of room must not stop the rows after it.
  EXPECT_EQ(level.size(), 67u + 67u);
}

TEST(RocketLevel, KindsAndCollectiblesComeWithTheirSectionsOdds) {
  Random random(11);
  Tuning tuning;
  LevelBuilder builder(tuning, random);
  constexpr int kDraws = 200000;
  std::map<PlatformKind, int> kinds;
  std::map<int, int> balloons;
  for (int i = 0; i < kDraws; ++i) {
    const std::optional<PlatformPlan> plan = builder.AddPlatform(1, 2);
    ASSERT_TRUE(plan);
    ++kinds[plan->kind];
    if (plan->kind == PlatformKind::Balloon) ++balloons[plan->balloon];
  }
  // The shares add up to 1, so each draw falls to one of these kinds. Over 200000 draws the spread
  // of the largest share is about 0.001, which leaves the 0.005 tolerance well clear of chance.
  const std::map<PlatformKind, float> expected{{PlatformKind::LeftRight, 0.11f}, {PlatformKind::UpDown, 0.10f},
                                               {PlatformKind::Obstacle, 0.04f},  {PlatformKind::Balloon, 0.05f},
                                               {PlatformKind::Storm, 0.05f},     {PlatformKind::Break, 0.10f},
                                               {PlatformKind::Normal, 0.55f}};
  for (const auto& [kind, share] : expected)
    EXPECT_NEAR(static_cast<float>(kinds[kind]) / kDraws, share, 0.005f) << static_cast<int>(kind);
  EXPECT_NEAR(balloons[0], balloons[1], kDraws * 0.005f);

  // An empty key counts the draws that give nothing. The odds are tried in turn, so a later kind
  // gets its chance only when the earlier ones fail: BoostNow comes at 0.97 * 0.02 = 0.0194, not
  // 0.02.
  std::map<std::optional<Collectible>, int> found;
  for (int i = 0; i < kDraws; ++i) ++found[builder.AddCollectible(0)];
  EXPECT_NEAR(static_cast<float>(found[Collectible::BoostFuel]) / kDraws, 0.03f, 0.003f);
  EXPECT_NEAR(static_cast<float>(found[Collectible::BoostNow]) / kDraws, 0.97f * 0.02f, 0.003f);
  EXPECT_NEAR(static_cast<float>(found[Collectible::DoubleScore]) / kDraws, 0.97f * 0.98f * 0.02f, 0.003f);
}

// Starts each test with a rocket already launched from (8, 1, 0) and the launching press let go
// again, so a later press is an ordinary one that can spend a boost.
class ClimbTest : public testing::Test {
 protected:
  ClimbTest() {
    climb.Start(start, start);
    climb.PointerDown(0, start);
    climb.PointerUp(0.1f);
  }
  // Reports one frame at a given rocket position and camera height, with the top at 342.5 and the
  // moon at 347.5. The camera height is only an input: the caller must pass the new one on itself
  // if it wants the camera to follow.
  Climb::Frame Fly(Vector3 at, float cameraY = 10) { return climb.Update(at, at, cameraY, 342.5f, 347.5f); }

  const Vector3 start{8, 1, 0};
  Climb climb;
};

TEST_F(ClimbTest, TheFirstPressLaunchesAndPointsCountTheClimbFromTheStart) {
  EXPECT_EQ(climb.Score(), 0) << "a start away from the world's origin scores nothing";
  EXPECT_TRUE(climb.Started());
  EXPECT_EQ(climb.BoostFuel(), 0) << "the launch's release spends nothing";
  EXPECT_FALSE(climb.PointerDown(1, start)) << "only the first press launches";
  Fly(start + Vector3{0, 1.9f, 0});
  EXPECT_EQ(climb.Score(), 0);
  Fly(start + Vector3{0, 2.9f, 0});
  EXPECT_EQ(climb.Score(), 6);
  // The true result tells the caller to begin a boost at once; the model does not move the rocket
  // itself.
  EXPECT_TRUE(climb.CollectibleCollected(Collectible::BoostNow, false));
  climb.CollectibleCollected(Collectible::DoubleScore, false);
  // Pick-up points are doubled as well: 6 + 2 * 10 = 26.
  climb.AddScore(10);
  EXPECT_EQ(climb.Score(), 26);
  // Another 2.9 units pay for two whole ones at three points each, doubled: 26 + 12 = 38.
  Fly(start + Vector3{0, 5.8f, 0});
  EXPECT_EQ(climb.Score(), 38);
  // After four seconds one is left. The second pick-up sets it back to five, and four more leave
  // one again, which the last 1.1 seconds use up. Were the times added together, the factor would
  // still be 2 at the end.
  climb.Advance(4);
  climb.CollectibleCollected(Collectible::DoubleScore, false);
  climb.Advance(4);
  EXPECT_EQ(climb.ScoreFactor(), 2) << "a second double score starts its five seconds again";
  EXPECT_TRUE(climb.DoubleScoreShown());
  climb.Advance(1.1f);
  EXPECT_EQ(climb.ScoreFactor(), 1);
  EXPECT_FALSE(climb.DoubleScoreShown());
}

TEST_F(ClimbTest, QuickTapsSpendStoredBoostsAndTheStoreHoldsThree) {
  for (int i = 0; i < 4; ++i) climb.CollectibleCollected(Collectible::BoostFuel, false);
  EXPECT_EQ(climb.BoostFuel(), 3);
  EXPECT_EQ(climb.BoostText(), "Boosts: 3/3");
  EXPECT_FALSE(climb.CollectibleCollected(Collectible::BoostNow, true)) << "nothing counts while boosting";
  // A press held 0.4 seconds counts as a tap and spends a boost; one held 0.6 seconds does not,
  // which leaves two of the three.
  climb.PointerDown(10, start);
  EXPECT_TRUE(climb.PointerUp(10.4f));
  climb.PointerDown(11, start);
  EXPECT_FALSE(climb.PointerUp(11.6f));
  EXPECT_EQ(climb.BoostFuel(), 2);
  // Climbs to height 100, out of the launch zone, so that the drop to 85 under a camera at 100 can
  // lose the game.
  Fly(start + Vector3{0, 99, 0}, 61);
  ASSERT_TRUE(Fly(start + Vector3{0, 84, 0}, 100).lost);
  climb.PointerDown(20, start);
  EXPECT_TRUE(climb.PointerUp(20.1f)) << "the release is not checked against the end";
}

TEST_F(ClimbTest, TheLaunchZoneFollowsTheRocketDownAndAboveItAFallIsLost) {
  Climb::Frame frame = Fly(start + Vector3{0, 20, 0});
  // The rocket is back at height 1.5, far below the camera's 40, yet nothing is lost: the camera
  // is brought down to 11.46 instead.
  frame = Fly(start + Vector3{0, 0.5f, 0}, 40);
  ASSERT_TRUE(frame.cameraY);
  EXPECT_NEAR(*frame.cameraY, 1.5f + 10 - 0.04f, 1e-4f) << "the camera's lift above the rocket shrinks a frame at once";
  EXPECT_NEAR(*frame.cameraPitch, 19.9f, 1e-4f);
  EXPECT_FALSE(frame.lost);
  // Above the zone the camera only rises, to the moon at most.
  frame = Fly({8, 120.7f, 0}, 100);
  EXPECT_FLOAT_EQ(*frame.cameraY, 120.7f);
  // At 5.7 below the camera the rocket is still in play, and the empty result means that the
  // camera stays where it is.
  EXPECT_FALSE(Fly({8, 115, 0}, 120.7f).cameraY);
  // The level is the greatest height reached, in whole units, so the fall to 115 does not lower
  // it.
  EXPECT_EQ(climb.Level(), 120);
  // 120.7 - 110.6 = 10.1, just past the ten units that the rocket may drop below the camera.
  EXPECT_TRUE(Fly({8, 110.6f, 0}, 120.7f).lost);
  EXPECT_EQ(climb.Exit(), Climb::LOSE_GAME);
  EXPECT_FALSE(Fly({8, 342.5f, 0}, 120.7f).won) << "the end comes once";

  Climb top;
  top.Start(start, start);
  top.PointerDown(0, start);
  // Until the climb ends the exit reads as quitting, which is what leaving midway should report.
  EXPECT_EQ(top.Exit(), Climb::QUIT_GAME);
  // Being exactly level with the top is enough to win.
  EXPECT_TRUE(top.Update({8, 342.5f, 0}, {8, 342.5f, 0}, 340, 342.5f, 347.5f).won);
  EXPECT_FLOAT_EQ(*top.Update({8, 400, 0}, {8, 400, 0}, 342.5f, 342.5f, 347.5f).cameraY, 347.5f);
  EXPECT_EQ(top.Exit(), Climb::WIN_GAME);
}

TEST(RocketSteering, TheFingerSteersOnlyWhenItIsHalfAUnitAside) {
  EXPECT_EQ(Steering::MoveDirection(3, std::nullopt), 0);
  EXPECT_EQ(Steering::MoveDirection(3, Vector3{}), 0) << "a touch mapped onto the origin counts as none";
  EXPECT_EQ(Steering::MoveDirection(3, Vector3{3.4f, 5, 0}), 0);
  EXPECT_EQ(Steering::MoveDirection(3, Vector3{1, 5, 0}), -1);
  EXPECT_EQ(Steering::MoveDirection(3, Vector3{4, 5, 0}), 1);
  // Steering changes x and brings z back toward 0, but leaves y alone, so gravity, bounces and
  // boosts keep sole control of the climb.
  const Vector3 v = Steering::Steer({0, -3, 2}, 1, 0.1f);
  EXPECT_FLOAT_EQ(v.x, 2.5f);
  EXPECT_FLOAT_EQ(v.y, -3);
  EXPECT_FLOAT_EQ(v.z, 1);
  // The limits are those the level builder keeps for its platforms, so the rocket can reach each
  // of them.
  EXPECT_FLOAT_EQ(Steering::Clamp(-2, 1.75f, kBoard), -1.75f);
  EXPECT_FLOAT_EQ(Steering::Clamp(30, 1.75f, kBoard), kBoard - 1.75f);
}

TEST(RocketBoost, LastsItsSecondsAndEasesTheClimbTowardTwenty) {
  Boost boost;
  boost.Begin(3);
  float vy = Boost::kStart.y;
  int frames = 0;
  while (boost.Running()) {
    vy = boost.Step(vy, 1.0f / 60);
    ++frames;
  }
  // Three seconds at 60 frames make 180 steps; the spare one allows for rounding as the float time
  // runs down.
  EXPECT_NEAR(frames, 180, 1);
  EXPECT_GT(vy, 19);
  EXPECT_LE(vy, 20);
}

TEST(RocketPlatforms, BouncesCountUntilThePlatformExpires) {
  struct Case {
    const char* name;
    PlatformRules rules;
    bool above, falling;
    Vector3 normal;
    std::optional<Vector3> impulse;
    std::string trigger;
    // Which of the three contacts reports the end of the platform; 0 means that none does.
    int contactsToExpire;
    /// Only a landing squashes the rocket; a balloon's push and a storm do not.
    bool landed;
  };
  PlatformRules oneBounce, obstacle, balloon, storm;
  oneBounce.isOneBounce = true;
  obstacle.isObstacle = true;
  balloon.isBalloon = true;
  storm.isStorm = true;
  storm.force = 0.5f;
  // An obstacle pushes along the contact normal, so {0.6, 0.8} becomes {6, 8}, and its trigger
  // follows the side. Without a hit the normal is zero: the push is then a zero vector, not an
  // absent one, and the trigger is Left. Balloon and storm also act from below, where a normal
  // platform lets the rocket pass.
  const std::vector<Case> cases{
      {"normal landing", {}, true, true, {0, 1, 0}, Vector3{0, 10, 0}, "Start", 3, true},
      {"breaking landing", oneBounce, true, true, {0, 1, 0}, Vector3{0, 10, 0}, "Start", 1, true},
      {"obstacle to the right", obstacle, true, true, {0.6f, 0.8f, 0}, Vector3{6, 8, 0}, "Right", 3, true},
      {"obstacle with no hit", obstacle, true, true, {}, Vector3{}, "Left", 3, true},
      {"balloon from below", balloon, false, false, {0, -1, 0}, Vector3{0, -10, 0}, "Start", 3, false},
      {"storm from below", storm, false, false, {0, -1, 0}, std::nullopt, "Start", 3, false},
      {"normal from the side", {}, false, true, {1, 0, 0}, std::nullopt, "", 0, false},
  };
  // Taken by value because Contact changes the rules' own count of bounces, while the table is
  // const.
  for (Case each : cases) {
    SCOPED_TRACE(each.name);
    for (int contact = 1; contact <= 3; ++contact) {
      const PlatformRules::Effect effect = each.rules.Contact(each.above, each.falling, each.normal);
      EXPECT_EQ(effect.impulse.has_value(), each.impulse.has_value());
      if (effect.impulse && each.impulse) EXPECT_EQ(*effect.impulse, *each.impulse);
      EXPECT_EQ(effect.trigger, each.trigger);
      // The end is reported on one contact only: a breaking platform gives true on the first and
      // false on the next two, though it still returns its push.
      EXPECT_EQ(effect.expires, contact == each.contactsToExpire);
      EXPECT_EQ(effect.landed, each.landed);
    }
  }
  // The cases worked on copies, so this storm has had no contact yet. Its force is a factor on the
  // velocity: 0.5 halves it.
  storm.bounceCount = 0;
  EXPECT_FLOAT_EQ(*storm.Contact(true, false, {}).velocityFactor, 0.5f);
}

TEST(RocketPlatforms, AMoverTravelsBothWaysOverItsStart) {
  PlatformRules mover;
  mover.isMoving = true;
  mover.distance = -2;
  const Vector3 start{5, 10, 0};
  Vector3 at = start;
  float lowest = 5, highest = 5;
  at = mover.Move(at, start, 0.5f);
  EXPECT_FLOAT_EQ(at.x, 4) << "it starts toward -x at two units a second";
  // Ten seconds at two units a second cover 20 units, two and a half round trips of 8, so both
  // ends are reached.
  for (int frame = 0; frame < 600; ++frame) {
    at = mover.Move(at, start, 1.0f / 60);
    lowest = std::min(lowest, at.x);
    highest = std::max(highest, at.x);
  }
  EXPECT_FLOAT_EQ(lowest, 3);
  EXPECT_FLOAT_EQ(highest, 7);
  EXPECT_FLOAT_EQ(at.y, 10);
}

TEST(RocketCollectibles, AreTakenOnceAndNotWhileBoosting) {
  CollectibleRules collectible;
  // A contact refused during a boost must not use the collectible up, as the next line takes it.
  EXPECT_FALSE(collectible.Take(true));
  EXPECT_TRUE(collectible.Take(false));
  EXPECT_FALSE(collectible.Take(false)) << "a second contact during the pick-up takes nothing";
}

TEST(RocketBackground, CloudsGiveWayToStarsAFifthOfTheWayUp) {
  Random random(5);
  Scroller scroller(random);
  scroller.scrollRatio = 10;
  scroller.gameHeight = 342;
  scroller.Build(2, 2);
  ASSERT_EQ(scroller.stack.size(), 3u);
  EXPECT_EQ(scroller.stack[0].segment, Scroller::Segment::Empty);
  EXPECT_EQ(scroller.stack[1].segment, Scroller::Segment::CloudEntry);
  EXPECT_FLOAT_EQ(scroller.stack[2].y, 40);
  std::vector<Scroller::Segment> added;
  float record = 0;
  // A big climb recycles one segment a report, however far it went.
  EXPECT_TRUE(scroller.PlayerMoved(200, record));
  // The bottom segment leaves as a new one joins on top, so the stack keeps its length.
  EXPECT_EQ(scroller.stack.size(), 3u);
  EXPECT_LT(scroller.stack[0].y, -60);
  added.push_back(scroller.stack.back().segment);
  // The record runs from 10 to 290 and passes a fifth of the height, 342 / 5 = 68.4, early on,
  // leaving plenty of reports for the stars.
  for (record = 10; record < 300; record += 20)
    if (scroller.PlayerMoved(20, record)) added.push_back(scroller.stack.back().segment);
  const auto exit = std::ranges::find(added, Scroller::Segment::CloudExit);
  ASSERT_NE(exit, added.end());
  EXPECT_EQ(*(exit + 1), Scroller::Segment::StarEntry);
  for (auto it = exit + 2; it != added.end(); ++it) EXPECT_EQ(*it, Scroller::Segment::Star);
  for (auto it = added.begin(); it != exit; ++it) EXPECT_EQ(*it, Scroller::Segment::Cloud);

  Scroller still(random);
  still.Build(1, 1);
  EXPECT_FALSE(still.PlayerMoved(1000, 500)) << "a scroll ratio of 0 never scrolls";
}

/// The rules that the scene's templates give each kind.
PlatformRules RulesOf(PlatformKind kind) {
  PlatformRules rules;
  rules.isOneBounce = kind == PlatformKind::Break;
  rules.isObstacle = kind == PlatformKind::Obstacle;
  rules.isBalloon = kind == PlatformKind::Balloon;
  rules.isStorm = kind == PlatformKind::Storm;
  rules.isMoving = kind == PlatformKind::LeftRight || kind == PlatformKind::UpDown;
  // Only a mover needs this, to choose between travelling along x and along y.
  rules.isHorizontal = kind != PlatformKind::UpDown;
  if (rules.isStorm) rules.force = 0.6f;
  if (rules.isBalloon) rules.force = 9;
  return rules;
}

// A player who steers for the highest platform that the rocket can still come down on and spends a stored boost
// whenever it falls fast, played with the model's rules and a plain fall under gravity.
TEST(RocketBot, PlaysEachLevelToItsEndAndMostOftenReachesTheMoon) {
  int moons = 0;
  for (int64_t seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    Random random(seed);
    Tuning tuning;
    LevelBuilder builder(tuning, random);
    std::vector<PlatformPlan> level = builder.SpawnRows(kBoard, 2);
    std::vector<PlatformRules> rules;
    std::vector<Vector3> at, starts;
    // These vectors and the three above share the level's index: entry i of each belongs to
    // platform i.
    std::vector<CollectibleRules> pickups(level.size());
    std::vector<bool> inside(level.size());
    for (const PlatformPlan& plan : level) {
      rules.push_back(RulesOf(plan.kind));
      at.push_back({plan.x, plan.y, 0});
      starts.push_back(at.back());
    }
    const float top = level.back().y;
    Climb climb(tuning);
    Vector3 p{8, 1, 0}, v;
    float cameraY = p.y + 10;
    Boost boost;
    climb.Start(p, p);
    constexpr float dt = 1.0f / 60;
    // The rocket's mass in the scene: a bounce of 10 sends it up about five rows.
    constexpr float kMass = 0.6f;
    float now = 0;
    if (climb.PointerDown(now, p)) {
      boost.Begin(tuning.boostDuration);
      v = Boost::kStart;
    }
    // The release comes at the same instant as the press, but the launch's own release spends no
    // boost.
    climb.PointerUp(now);
    for (int frame = 0; frame < 60 * 600 && climb.Started(); ++frame, now += dt) {
      // The highest platform that the rocket can still come down on, going across at five units a second.
      std::optional<Vector3> target;
      for (size_t i = 0; i < level.size(); ++i) {
        const float drop = p.y - at[i].y;
        // The time to come down to a platform solves v * t - g * t * t / 2 = -drop. A negative
        // value here means that the rocket's peak stays below it. Rising at 10 with a platform 2
        // above, drop is -2, under is 100 - 39.24 = 60.76 and fall is (10 + 7.79) / 9.81 = 1.81
        // seconds, enough for about 9 units across.
        const float under = v.y * v.y + 2 * 9.81f * drop;
        if (rules[i].expired || under < 0 || drop < -12 || drop > 12) continue;
        const float fall = (v.y + std::sqrt(under)) / 9.81f;
        if (std::abs(at[i].x - p.x) > 5 * fall || (target && at[i].y < target->y)) continue;
        target = at[i];
      }
      v = Steering::Steer(v, Steering::MoveDirection(p.x, target), dt);
      // A boost takes the place of gravity instead of adding to it.
      v.y = boost.Running() ? boost.Step(v.y, dt) : v.y - 9.81f * dt;
      p = p + v * dt;
      p.x = Steering::Clamp(p.x, tuning.platformSpacingWidth, kBoard);
      if (!boost.Running() && v.y < -8 && climb.BoostFuel() > 0) {
        // Pressing and releasing at the same time makes the shortest tap, which spends a stored
        // boost if there is one.
        climb.PointerDown(now, p);
        if (climb.PointerUp(now)) {
          boost.Begin(tuning.boostDuration);
          v = Boost::kStart;
        }
      }
      for (size_t i = 0; i < level.size(); ++i) {
        if (rules[i].isMoving) at[i] = rules[i].Move(at[i], starts[i], dt);
        const bool touching = !rules[i].expired && std::abs(p.x - at[i].x) < 1.2f && std::abs(p.y - at[i].y) < 0.4f;
        // Contact comes only on the frame the rocket enters. An overlap lasts several frames, and
        // counting each would use up a platform's bounces in one landing.
        if (touching && !inside[i] && !boost.Running()) {
          const PlatformRules::Effect effect = rules[i].Contact(p.y > at[i].y, v.y < 0, {0, 1, 0});
          // The push replaces the whole velocity, sideways speed included: 10 / 0.6 is about 16.7
          // units a second upward.
          if (effect.impulse) v = *effect.impulse * (1 / kMass);
          if (effect.velocityFactor) v = v * *effect.velocityFactor;
        }
        inside[i] = touching;
        // The pick-up hangs one unit above the platform's starting place and does not travel with
        // a mover.
        const Vector3 pickup = starts[i] + Vector3{0, 1, 0};
        // Take comes last because a successful call uses the collectible up, so it may run only
        // when the rocket is in reach.
        if (level[i].collectible && Vector3::Distance(p, pickup) < 0.8f && pickups[i].Take(boost.Running())) {
          if (climb.CollectibleCollected(*level[i].collectible, false)) {
            boost.Begin(tuning.boostDuration);
            v = Boost::kStart;
          }
          climb.AddScore(10);
        }
      }
      climb.Advance(dt);
      const Climb::Frame result = climb.Update(p, p, cameraY, top, top + tuning.moonYOffset);
      // An empty camera height means no change, so the old one must be kept for the next frame's
      // fall check.
      if (result.cameraY) cameraY = *result.cameraY;
    }
    ASSERT_FALSE(climb.Started()) << "still climbing after ten minutes";
    if (climb.Exit() == Climb::WIN_GAME) {
      ++moons;
      EXPECT_GE(p.y, top);
      EXPECT_LT(now, 120) << "a climb to the moon takes about a minute";
      // At three points a unit, the 341.5 units up to the top are worth over 1000 before pick-ups;
      // 960 leaves room for fractions that are not paid.
      EXPECT_GT(climb.Score(), 3 * 320);
    } else {
      ASSERT_EQ(climb.Exit(), Climb::LOSE_GAME);
      EXPECT_LT(p.y, cameraY - tuning.deathFloor);
    }
    EXPECT_GE(climb.Level(), static_cast<int>(p.y));
  }
  EXPECT_GE(moons, 2);
}

}  // namespace
}  // namespace pelluna::Zoomjet
