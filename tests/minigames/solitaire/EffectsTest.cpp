// The score pop-up of cleared cards, the cleared groups, and the small motions of a card.

#include <gtest/gtest.h>

#include "minigames/solitaire/model/CardMotion.h"
#include "minigames/solitaire/model/ClearRow.h"

namespace pelluna::Solitaire {
namespace {

// Drives the score pop-ups, the group scoring and the card motions with fixed time steps and
// compares what they give back with worked-out values. Pop-ups requested together are queued: each
// starts about 0.6 s after the one before, and its label grows, rests and shrinks meanwhile. The
// motion objects hold their own progress between `Step` calls, so the order of the calls in each
// test matters.
TEST(ClearRow, CardsClearedCloseTogetherShowTheirPointsOneAfterAnother) {
  ClearRow row;
  std::vector<std::pair<int, float>> started;  // score, and when
  float now = 0;
  row.onStart = [&](const ClearRow::EffectPosition& effect) { started.push_back({effect.score, now}); };
  row.ClearRowEffect(50, 20);
  row.ClearRowEffect(55, 21);
  row.ClearRowEffect(60, 22);
  std::vector<float> scales;
  for (int frame = 0; frame < 100; ++frame) {
    row.Tick(0.02f);
    // Advanced after the tick, so a start is recorded with the time at which its tick began; the
    // tolerance of 0.03 covers that one frame.
    now += 0.02f;
    if (frame == 2) scales.push_back(row.LabelScale());   // growing
    if (frame == 10) scales.push_back(row.LabelScale());  // resting
    if (frame == 22) scales.push_back(row.LabelScale());  // shrinking
  }
  ASSERT_EQ(started.size(), 3u);
  EXPECT_EQ(started[1].first, 55);
  EXPECT_NEAR(started[1].second, 0.6f, 0.03f);
  EXPECT_NEAR(started[2].second, 1.2f, 0.03f);
  // Three ticks make 0.06 s, and 0.48 is 60 percent of the resting scale 0.8.
  EXPECT_NEAR(scales[0], 0.48f, 0.01f);
  EXPECT_FLOAT_EQ(scales[1], 0.8f);
  EXPECT_NEAR(scales[2], 0.4f, 0.1f);
  EXPECT_FALSE(row.InEffectLoop());
  EXPECT_EQ(ClearRow::LabelFor(125), "+125");
}

TEST(ClearRow, TheBurstGrowsWithTheScore) {
  struct Case {
    int score;
    const char* sound;
    float size;
  };
  // The cases sit on both sides of the steps: the small sound begins above 55 and no later than
  // 60, the large one above 75 and no later than 80.
  for (const Case c : {Case{50, nullptr, 15},
                       {55, nullptr, 15},
                       {60, "score_small", 40},
                       {75, "score_small", 40},
                       {80, "score_large", 60}}) {
    const ClearRow::Burst burst = ClearRow::BurstFor(c.score);
    EXPECT_STREQ(burst.sound ? burst.sound : "", c.sound ? c.sound : "") << c.score;
    EXPECT_EQ(burst.startSize, c.size) << c.score;
  }
}

TEST(ClearedGroups, OneGroupIsMarkedAClearInListOrder) {
  // The groups share position 1. At first only position 0 carries a card, so the second group is
  // the one cleared.
  ClearedGroups groups({{{0, 1}}, {{1, 2}}});
  std::vector<bool> carries{true, false, false};
  // The cast makes the lambda return a plain bool rather than the proxy object that
  // `std::vector<bool>` hands out.
  const auto carriesCard = [&](int position) { return static_cast<bool>(carries[position]); };
  EXPECT_EQ(groups.GetScorePosition(carriesCard), 1);
  carries[0] = false;  // the card shared by both went last: the first group now, the second was marked before
  EXPECT_EQ(groups.GetScorePosition(carriesCard), 0);
  EXPECT_EQ(groups.GetScorePosition(carriesCard), -1);
  // The total for both marked groups; the call that found none added nothing.
  EXPECT_EQ(groups.GetScore(), 1000);
  groups.ResetScore();
  EXPECT_EQ(groups.GetScore(), 0);
}

TEST(CardMotion, TurnShakeFlightAndGlide) {
  TurnOver turn;
  turn.Start(true);
  bool shows = false;
  float width = 1;
  // The count also caps the loop, so a turn that never ended would fail the test instead of
  // hanging it.
  int frames = 0;
  while (turn.turn && frames < 100) width = turn.Step(0.01f, shows), ++frames;
  EXPECT_TRUE(shows);
  EXPECT_EQ(width, 1);
  EXPECT_EQ(frames, 6);  // about 0.05 s

  Shaker shaker;
  shaker.Shake(100);
  shaker.Step(0.1f, 0.1f);
  shaker.Shake(112);  // a second shake keeps the first one's place
  EXPECT_NE(shaker.Step(0.1f, 0.2f), 100);
  // The last step puts the card back exactly on 100, not on the 112 it was passing when shaken
  // again.
  EXPECT_EQ(shaker.Step(0.06f, 0.26f), 100);
  EXPECT_FALSE(shaker.shake);

  Blink blink;
  blink.Start();
  float low = 1, high = 0;
  for (int frame = 0; frame < 100; ++frame) {
    const float alpha = blink.Step(0.01f);
    low = std::min(low, alpha), high = std::max(high, alpha);
  }
  EXPECT_NEAR(low, 0, 0.03f);  // down and up again within a second
  EXPECT_NEAR(high, 1, 0.03f);

  CurveMove flight;
  flight.Move({0, 0, 0}, {100, 0, 0});
  // Half of the way in 0.025 s; the second equal step arrives and ends the flight.
  EXPECT_FLOAT_EQ(flight.Step(0.025f).x, 50);
  EXPECT_FLOAT_EQ(flight.Step(0.025f).x, 100);
  EXPECT_FALSE(flight.isUpdate);

  SmoothMovementManager glide({0.05f, 0.05f, 0.05f, 0.1f});
  glide.SetMovingSpeed(SmoothMovementManager::Speed::Undo);
  EXPECT_FLOAT_EQ(glide.SmoothTime(), 0.1f);
  std::vector<int> done;
  glide.Move(1, {}, {500, 0, 0}, nullptr, [&] { done.push_back(1); });
  glide.Move(1, {}, {900, 0, 0}, nullptr, [&] { done.push_back(9); });  // the same card: ignored
  glide.Move(2, {}, {300, 0, 0}, nullptr, [&] { done.push_back(2); });
  glide.Move(3, {}, {200, 0, 0}, nullptr, [&] { done.push_back(3); });
  glide.Step(0.01f);
  // Clearing completes the pending moves rather than dropping them: their callbacks have run once
  // each, in the order the moves were added.
  glide.ClearAllMoves();
  EXPECT_EQ(done, (std::vector{1, 2, 3}));
  Vector3 at;
  glide.Move(4, {}, {300, 0, 0}, [&](Vector3 place) { at = place; }, [&] { done.push_back(4); });
  for (int frame = 0; frame < 200 && glide.IsMoving(); ++frame) glide.Step(0.016f);
  EXPECT_EQ(done.back(), 4);
  // Exact equality: the glide must finish on the target itself, not merely close to it.
  EXPECT_EQ(at, Vector3(300, 0, 0));
}

}  // namespace
}  // namespace pelluna::Solitaire
