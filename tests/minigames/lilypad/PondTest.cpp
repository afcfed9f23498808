/*
 * Plays the pond's rules on the model alone, with no scene or physics: a test calls the landings,
 * pickups and time steps itself and reads the resulting fields. LilyConst builds the intro blocks,
 * and LilyPond spawns their rows one by one and goes over to random rows when they run out. Each
 * landing through HitPad adds a row, a jump and a score, and counts the multiplier and the shrink
 * down. All random choices come from a seed, so even the tests that measure shares give the same
 * result in every run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "minigames/lilypad/model/LilyPond.h"

namespace pelluna::LilyPad {
namespace {

bool IsSpecial(Pad pad) { return pad == Pad::Multi || pad == Pad::Shrink; }

TEST(LilySequences, IntroBlocksKeepTheirShapeForEverySeed) {
  // Many seeds, because the blocks mix fixed rows with random ones: what is checked here has to
  // hold whatever is drawn.
  for (int64_t seed = 1; seed <= 200; ++seed) {
    Random random(seed);
    LilyConst constants;
    Block intro = constants.IntroSeq();
    ASSERT_EQ(intro.size(), 5u);
    for (const Row& row : intro) EXPECT_EQ(row, (Row{{0, Pad::Empty}}));

    Block second = constants.IntroSeq2(random);
    ASSERT_EQ(second.size(), 30u);
    for (int k = 0; k < 30; ++k) {
      const Row& row = second[k];
      // Growth pads stand alone in their rows and nowhere else. Rows 0 to 6 are mirrored pairs,
      // rows from 14 on are single, and those between may be either.
      bool growthRow = k == 15 || k == 20 || k == 25;
      EXPECT_EQ(growthRow, std::ranges::any_of(row, [](auto& p) { return p.pad == Pad::Growth; })) << k;
      if (growthRow) EXPECT_EQ(row.size(), 1u);
      if (k < 7) {
        ASSERT_EQ(row.size(), 2u) << seed << " " << k;
        EXPECT_EQ(row[0].pad, Pad::Empty);
        EXPECT_EQ(row[0].x, -row[1].x);
        EXPECT_GE(row[0].x, constants.rightRowCenterBounds);
        EXPECT_LE(row[0].x, constants.rightEdge);
      }
      if (k >= 14 && !growthRow) EXPECT_EQ(row.size(), 1u) << "the chance is 1 from row 14";
    }

    Block third = constants.IntroSeq3(random);
    ASSERT_EQ(third.size(), 20u);
    // Both flags look at single rows only. A pair leaves them as they are, so two hazards with
    // just a pair between them still count as following each other.
    bool lastSingleWasHazard = false, sawSingle = false;
    for (const Row& row : third) {
      auto hazard = [](const Placement& p) { return p.pad == Pad::Spike || p.pad == Pad::CoinSpike; };
      if (row.size() == 2) {
        EXPECT_FALSE(hazard(row[0]) || hazard(row[1]));
        EXPECT_EQ(row[0].x, -row[1].x);
        continue;
      }
      bool isHazard = hazard(row[0]);
      // A hazard may be neither the first single row nor the next single row after another hazard.
      EXPECT_FALSE(isHazard && (lastSingleWasHazard || !sawSingle)) << "seed " << seed;
      lastSingleWasHazard = isHazard;
      sawSingle = true;
    }

    Block fourth = constants.IntroSeq4(random);
    ASSERT_EQ(fourth.size(), 20u);
    std::optional<Pad> lastSpecial;
    for (const Row& row : fourth) {
      if (row.size() == 2) {
        // Exactly one pad of a pair is special, so there is a plain one to land on beside it.
        EXPECT_NE(IsSpecial(row[0].pad), IsSpecial(row[1].pad));
        EXPECT_LE(row[0].x, -constants.rightRowCenterBounds);
        EXPECT_GE(row[1].x, constants.rightRowCenterBounds);
      } else if (IsSpecial(row[0].pad)) {
        // Specials in single rows take turns. Those in pairs are not remembered here and may
        // repeat.
        if (lastSpecial) EXPECT_NE(*lastSpecial, row[0].pad);
        lastSpecial = row[0].pad;
      }
    }
    EXPECT_TRUE(constants.seq1complete && constants.seq2complete && constants.seq3complete && constants.seq4complete);
    EXPECT_EQ(constants.EasySeq1(), constants.EasySeq1());
  }
}

TEST(LilyPond, TheFirstRowsAreTheIntroBlocksOneHopApart) {
  for (int64_t seed : {3, 17}) {
    LilyPond pond({}, seed);
    pond.StartGame();
    // The starting pad's row and ten more.
    ASSERT_EQ(pond.padRows.size(), 11u);
    EXPECT_EQ(pond.padRows[0].front().z, 3);
    EXPECT_EQ(pond.padRows[1].front().z, 4.5f);
    EXPECT_EQ(pond.padRows[2].front().z, 6);
    // The five single rows of the first block, then five pairs from the second: 15 pads.
    EXPECT_EQ(pond.activePadsList.size(), 5u + 2 * 5) << "the starting pad is not in play";
    for (int i = 0; i < 45; ++i) pond.HitPad();
    // The starting row and the first three blocks: 1 + 5 + 30 + 20 = 56. The rows passed stay in
    // the list, so its size counts all that were ever spawned.
    ASSERT_EQ(pond.padRows.size(), 56u);
    EXPECT_FALSE(pond.constants.seq4complete) << "the fourth block is asked for only when the third runs out";
    pond.HitPad();
    EXPECT_TRUE(pond.constants.seq4complete);
    for (int i = 0; i < 19; ++i) pond.HitPad();
    // The last 20 intro rows are now out as well: 56 + 1 + 19 = 76.
    ASSERT_EQ(pond.padRows.size(), 76u);
    EXPECT_FALSE(pond.spawnQueue) << "the 75 intro rows are all out";
    // The five single rows of the first block, then growth pads only in rows 15, 20 and 25 of the second.
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(pond.padRows[row].size(), 1u);
    // Row k of the second block has index 6 + k here, after the starting row and the five of the
    // first block, so 15, 20 and 25 become 21, 26 and 31.
    for (int row = 1; row <= 75; ++row) {
      bool growth = std::ranges::any_of(pond.padRows[row], [](auto& p) { return p.pad == Pad::Growth; });
      EXPECT_EQ(growth, row == 21 || row == 26 || row == 31) << row;
    }
  }
}

TEST(LilyPond, RandomRowsFollowTheJumpCount) {
  LilyConst constants;
  // One kind to a list, so that the pad drawn tells which list it came from.
  constants.simplePlatformList = {Pad::Coin};
  constants.hazardPlatformList = {Pad::Spike};
  constants.bonusPlatformList = {Pad::Bullseye};
  LilyPond pond(constants, 5);
  pond.distance = 10;
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(pond.GetNumPads(), 2);
    EXPECT_EQ(pond.GetPad(), Pad::Empty);
  }
  pond.distance = 11;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(pond.GetPad(), Pad::Coin);
  pond.distance = 31;
  std::multiset<Pad> kinds;
  for (int i = 0; i < 2000; ++i) kinds.insert(pond.GetPad());
  // Past 30 jumps the lists share the draws 70, 20 and 10 in a hundred. The margins are several
  // times the spread to be expected of 2000 draws.
  EXPECT_NEAR(kinds.count(Pad::Coin) / 2000.0, 0.7, 0.05);
  EXPECT_NEAR(kinds.count(Pad::Spike) / 2000.0, 0.2, 0.05);
  EXPECT_NEAR(kinds.count(Pad::Bullseye) / 2000.0, 0.1, 0.03);
}

TEST(LilyPond, OnlyLoneRowsFarOutDrift) {
  // Gives the share of 4000 spawned rows whose first pad drifts, at a set jump count and with one
  // or two pads to a row.
  auto movingShare = [](int distance, bool single) {
    LilyPond pond({}, 9);
    pond.StartGame();
    // With the intro blocks marked as done, the pond does not go back to them when the queue runs
    // out.
    pond.constants.seq1complete = pond.constants.seq2complete = pond.constants.seq3complete =
        pond.constants.seq4complete = true;
    pond.distance = distance;
    int moving = 0, rows = 0;
    for (int i = 0; i < 4000; ++i) {
      // The queue is filled with one row before each spawn, so the row's shape is the test's and
      // only the drift is left to chance.
      pond.spawnQueue = Block{single ? Row{{0, Pad::Empty}} : Row{{-0.5f, Pad::Empty}, {0.5f, Pad::Empty}}};
      pond.SpawnRow();
      ++rows;
      moving += pond.padRows.back().front().isMoving;
    }
    return static_cast<double>(moving) / rows;
  };
  EXPECT_EQ(movingShare(100, true), 0);
  EXPECT_EQ(movingShare(400, false), 0);
  // The shares fit (distance - 90) / 200 with a ceiling of one half: 11 / 200 = 0.055 at 101 and
  // 100 / 200 = 0.5 at 190.
  EXPECT_NEAR(movingShare(101, true), 0.055, 0.015);
  EXPECT_NEAR(movingShare(190, true), 0.5, 0.03);
  EXPECT_NEAR(movingShare(1000, true), 0.5, 0.03);
}

TEST(LilyPond, TheMultiplierCountsDownBeforeTheLandingScores) {
  LilyPond pond;
  pond.StartGame();
  pond.TriggerHit("multi");
  EXPECT_EQ(pond.scoreMultiplier, 2);
  EXPECT_EQ(pond.scoreMultiplierDistance, 11);
  EXPECT_EQ(pond.MultiplierLabel(), "x2");
  EXPECT_TRUE(pond.multiShown);
  // The count goes from 11 to 1 over these ten landings, each worth 2. The next one takes it to 0
  // and drops the multiplier before it scores, so it adds only 1.
  for (int i = 0; i < 10; ++i) pond.HitPad();
  EXPECT_EQ(pond.score, 20);
  pond.HitPad();
  EXPECT_EQ(pond.score, 21) << "the eleventh landing scores 1";
  EXPECT_FALSE(pond.multiShown);
  EXPECT_EQ(pond.MultiplierLabel(), "x1");

  // Seven steps up from 1 would make 8, but the multiplier stops at 5.
  for (int i = 0; i < 7; ++i) pond.TriggerHit("multi");
  EXPECT_EQ(pond.scoreMultiplier, 5);
}

TEST(LilyPond, PickupsScoreUnderTheMultiplier) {
  struct Case {
    const char* kind;
    int score, distance;
  };
  // At three times the points, a coin's 10 become 30 and a bounce's 3 become 9. A bounce also
  // counts two jumps. Kinds are matched by case, so "Coin" does nothing.
  for (auto [kind, score, distance] : {Case{"coin", 30, 0}, Case{"bullseye", 15, 0}, Case{"bounce", 9, 2},
                                       Case{"shrink", 60, 0}, Case{"spike", 0, 0}, Case{"Coin", 0, 0}}) {
    LilyPond pond;
    pond.StartGame();
    pond.scoreMultiplier = 3;
    size_t rows = pond.padRows.size();
    pond.TriggerHit(kind);
    EXPECT_EQ(pond.score, score) << kind;
    EXPECT_EQ(pond.distance, distance) << kind;
    // A pickup spawns no row, not even the bounce that adds jumps.
    EXPECT_EQ(pond.padRows.size(), rows) << kind;
  }
}

TEST(LilyPond, ShrinkStepsThreeTimesAndLastsSixLandings) {
  LilyPond pond;
  pond.StartGame();
  const char* labels[] = {"-20%", "-40%", "-60%", "-60%"};
  // Each step takes 0.05, a fifth of the full 0.25, down to 0.1. The fourth flower shrinks no
  // further but still sets the landings back to 6.
  const float scales[] = {0.2f, 0.15f, 0.1f, 0.1f};
  for (int i = 0; i < 4; ++i) {
    pond.TriggerHit("shrink");
    EXPECT_NEAR(pond.PadScale(), scales[i], 1e-6);
    EXPECT_EQ(pond.ShrinkLabel(), labels[i]);
    EXPECT_EQ(pond.numUntilShrinkOver, 6);
  }
  for (int i = 0; i < 5; ++i) pond.HitPad();
  EXPECT_TRUE(pond.shrinkPanelShown);
  pond.HitPad();
  EXPECT_FALSE(pond.shrinkPanelShown);
  EXPECT_EQ(pond.PadScale(), 0.25f);
}

TEST(LilyPond, TheTimedMultiplierRunsOutAfterFiveSeconds) {
  LilyPond pond;
  pond.IncreaseAndStartMulti();
  pond.Advance(4.9f);
  EXPECT_EQ(pond.scoreMultiplier, 2);
  pond.IncreaseAndStartMulti();
  // 9.8 seconds after the first start but only 4.9 after the second. The next 0.2 take the second
  // wait past 5.
  pond.Advance(4.9f);
  EXPECT_EQ(pond.scoreMultiplier, 3) << "a new start restarts the wait";
  pond.Advance(0.2f);
  EXPECT_EQ(pond.scoreMultiplier, 1);
  EXPECT_FALSE(pond.multiShown);
}

TEST(LilyPond, ASuperJumpAimsTwoRowsAhead) {
  LilyPond pond;
  pond.StartGame();
  EXPECT_EQ(pond.AcquireTarget().z, 4.5f);
  pond.HitPad();
  pond.SkipRow();
  pond.HitPad();
  EXPECT_EQ(pond.distance, 3);
  // The first aim was at row 1. This one is at row 3, 3 + 3 x 1.5 = 7.5, so the skip has passed
  // over row 2.
  EXPECT_EQ(pond.AcquireTarget().z, 7.5f);
  pond.index = static_cast<int>(pond.padRows.size()) - 1;
  EXPECT_EQ(pond.AcquireTarget().id, pond.padRows.back().front().id) << "the aim never runs past the last row";
}

TEST(LilyPond, TheEndReportsOnce) {
  LilyPond lost;
  lost.LilyGameOver();
  EXPECT_EQ(lost.ExitCode(), LilyPond::LOSE_GAME);
  LilyPond quit;
  quit.ExitGame();
  // The first ending stands: a loss that comes after the quit does not change the exit code.
  quit.LilyGameOver();
  EXPECT_EQ(quit.ExitCode(), LilyPond::QUIT_GAME);
}

TEST(LilyPond, ASeedGivesTheSamePond) {
  LilyPond a({}, 42), b({}, 42);
  a.StartGame();
  b.StartGame();
  // 150 landings go well past the 75 intro rows, so the random rows are compared too.
  for (int i = 0; i < 150; ++i) {
    a.HitPad();
    b.HitPad();
  }
  ASSERT_EQ(a.padRows.size(), b.padRows.size());
  for (size_t r = 0; r < a.padRows.size(); ++r)
    for (size_t p = 0; p < a.padRows[r].size(); ++p) {
      EXPECT_EQ(a.padRows[r][p].x, b.padRows[r][p].x);
      EXPECT_EQ(a.padRows[r][p].pad, b.padRows[r][p].pad);
    }
}

}  // namespace
}  // namespace pelluna::LilyPad
