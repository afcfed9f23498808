/*
 * Drives BabyState with chosen needs and scripted random draws, then checks the needs, moods,
 * messes, tantrums and sleep that follow. The Baby struct swaps the random source for a queue and
 * counts the reports of changed needs, so a test can state its start, its draws and its result
 * exactly. Activities go in through OnActivityCompleted, and the state is read back from the
 * public fields and queries. Draws are taken in order, so changing how many an activity uses
 * shifts the result of every scripted case behind it.
 */
#include <gtest/gtest.h>
#include <array>
#include <deque>

#include "protocol/model/WirePairs.h"
#include "protocol/model/pets/BabyState.h"

namespace pelluna {
namespace {

using Activity = BabyState::ActivityType;
using Mood = PlxPlayerAvatar::Mood;
/// Happiness, hunger and energy.
using Needs = std::array<int, 3>;

/// A baby whose draws are scripted. Once they run out it draws 99, on which no rare thing happens.
struct Baby : BabyState {
  // The queue is copied into the lambda, which is mutable so that it can pop. Each baby therefore
  // uses up its own draws, and the table row it came from stays intact.
  explicit Baby(Needs needs, std::deque<int> draws = {})
      : BabyState(false, [draws]() mutable {
          if (draws.empty()) return 99;
          const int draw = draws.front();
          draws.pop_front();
          return draw;
        }) {
    // The needs are set before the handler is added, so this set-up never counts as a report.
    happiness.SetValue(needs[0]);
    hunger.SetValue(needs[1]);
    energy.SetValue(needs[2]);
    OnHHEStatsUpdated.Add(this, [this] { ++reports; });
  }

  int reports = 0;
};

Needs NeedsOf(const BabyState& baby) { return {baby.happiness, baby.hunger, baby.energy}; }

TEST(BabyState, StartsFromTheDrawnNeeds) {
  // The draws sit on both sides of each edge between bands: 15 still gives {8, 8, 7}, while 16
  // already gives {8, 6, 5}.
  const std::pair<int, Needs> cases[] = {{15, {8, 8, 7}}, {16, {8, 6, 5}}, {45, {8, 6, 5}}, {46, {7, 6, 1}},
                                         {70, {7, 6, 1}}, {71, {1, 3, 5}}, {90, {1, 3, 5}}, {91, {3, 5, 4}}};
  for (const auto& [draw, needs] : cases) EXPECT_EQ(NeedsOf(BabyState(true, [draw] { return draw; })), needs) << draw;
  EXPECT_EQ(NeedsOf(BabyState(false)), (Needs{7, 7, 7}));
}

TEST(BabyState, TheMoodFollowsTheNeeds) {
  // Several neighbouring rows differ by one point, to fix where a mood changes. With happiness 8
  // and hunger 4, energy 4 is Happy and energy 3 is HappyTired.
  const std::pair<Needs, Mood> cases[] = {{{8, 4, 4}, Mood::Happy},       {{8, 4, 3}, Mood::HappyTired},
                                          {{7, 7, 8}, Mood::Neutral},     {{7, 7, 7}, Mood::HappyNeutral},
                                          {{4, 7, 3}, Mood::Tired},       {{0, 2, 4}, Mood::Grumpy},
                                          {{3, 9, 3}, Mood::GrumpyTired}, {{7, 5, 7}, Mood::Sad},
                                          {{0, 9, 9}, Mood::Sad},         {{5, 5, 3}, Mood::None}};
  for (const auto& [needs, mood] : cases) EXPECT_EQ(Baby(needs).GetPetMood(), mood) << testing::PrintToString(needs);
}

TEST(BabyState, ActivitiesChangeTheNeeds) {
  const struct {
    Activity activity;
    Needs before;
    // Paired rows script the last draw on which something happens and the first on which it
    // doesn't. For a bottle at {6, 9, 2}, a draw of 10 puts the baby to sleep and 11 leaves it
    // awake, with the same needs after both.
    std::deque<int> draws;
    Needs after;
    bool fallsAsleep = false;
  } cases[] = {
      {Activity::MilkBottle, {5, 3, 5}, {}, {7, 5, 6}},
      {Activity::MilkBottle, {5, 7, 5}, {}, {6, 9, 5}},
      {Activity::MilkBottle, {6, 9, 2}, {10}, {6, 10, 1}, true},
      {Activity::MilkBottle, {6, 9, 2}, {11}, {6, 10, 1}},
      {Activity::MilkBottle, {5, 10, 5}, {}, {3, 10, 5}},
      {Activity::Mobile, {4, 5, 1}, {}, {6, 5, 1}, true},
      {Activity::Mobile, {5, 5, 5}, {}, {6, 5, 4}},
      {Activity::Mobile, {5, 5, 8}, {}, {5, 5, 8}},
      {Activity::Mobile, {5, 5, 9}, {}, {7, 5, 9}},
      {Activity::StuffedToy, {3, 5, 5}, {40}, {2, 5, 6}},
      {Activity::StuffedToy, {3, 5, 5}, {41}, {5, 5, 6}},
      {Activity::StuffedToy, {7, 5, 5}, {}, {8, 5, 6}},
      {Activity::StuffedToy, {8, 5, 5}, {}, {8, 5, 4}},
      {Activity::StuffedToy, {8, 5, 6}, {}, {8, 4, 4}},
      {Activity::Coo, {3, 5, 5}, {30}, {5, 5, 5}},
      {Activity::Coo, {3, 5, 5}, {80}, {4, 5, 5}},
      {Activity::Coo, {3, 5, 5}, {81}, {3, 5, 5}},
      {Activity::Coo, {5, 5, 1}, {}, {6, 5, 1}, true},
      {Activity::Coo, {8, 5, 5}, {30}, {9, 5, 5}},
      {Activity::Coo, {8, 5, 5}, {31}, {8, 5, 5}},
      {Activity::Rattle, {5, 5, 3}, {}, {4, 5, 4}},
      {Activity::Rattle, {5, 5, 7}, {}, {6, 5, 7}},
      {Activity::Rattle, {5, 5, 8}, {}, {7, 4, 7}},
      {Activity::RubHead, {4, 5, 3}, {30}, {4, 5, 4}},
      {Activity::RubHead, {5, 5, 7}, {60, 60}, {8, 4, 6}},
      {Activity::RubHead, {5, 5, 7}, {61, 61}, {4, 4, 6}},
      {Activity::RubHead, {5, 5, 8}, {0}, {8, 4, 7}},
      {Activity::Heartbeat, {5, 4, 5}, {}, {4, 3, 5}},
      {Activity::Diapers, {5, 5, 5}, {}, {5, 5, 5}},
  };
  for (const auto& row : cases) {
    // The index of the row names the failing case. It works only because the loop takes rows by
    // reference, so the address lies inside the table.
    SCOPED_TRACE(&row - cases);
    Baby baby(row.before, row.draws);
    baby.OnActivityCompleted(row.activity);
    EXPECT_EQ(NeedsOf(baby), row.after);
    EXPECT_EQ(baby.Sleeping(), row.fallsAsleep);
    // An activity sends one report even if no need moved, as in the Diapers row.
    EXPECT_EQ(baby.reports, 1);
  }
}

TEST(BabyState, TiresOfTheThirdActivityInARow) {
  Baby cooed({4, 5, 5});
  for (int i = 0; i < 3; ++i) cooed.OnActivityCompleted(Activity::Coo);
  // Two coos take happiness from 4 to 6. The third adds nothing and sends no report, which is why
  // three calls leave a count of two.
  EXPECT_EQ(cooed.happiness, 6);
  EXPECT_EQ(cooed.reports, 2);
  // This clears the run of equal activities, so the next coo counts again and gives the seventh
  // point.
  cooed.OnActivityCompleted(Activity::BreakHistory);
  cooed.OnActivityCompleted(Activity::Coo);
  EXPECT_EQ(cooed.happiness, 7);

  Baby rattled({4, 5, 5});
  for (int i = 0; i < 3; ++i) rattled.OnActivityCompleted(Activity::Rattle);
  EXPECT_EQ(rattled.happiness, 6);
}

TEST(BabyState, MakesOneMessAtATimeAndIsGladToBeCleaned) {
  // The 56 makes the first activity end in a mess. Every draw after it is 99, whether scripted or
  // not.
  Baby baby({5, 7, 5}, {56, 99});
  baby.OnActivityCompleted(Activity::Heartbeat);
  EXPECT_TRUE(baby.Pooped());
  EXPECT_EQ(baby.chanceToPoop, 0);
  EXPECT_EQ(baby.GetStats()[3]->b, -1);

  // A chance of 100 beats even a draw of 99, so only the mess already there can stop the baby from
  // spitting. Once the diaper is changed, the next bottle does make it spit.
  baby.chanceToSpit.SetValue(100);
  baby.OnActivityCompleted(Activity::MilkBottle);
  EXPECT_FALSE(baby.Spat());
  baby.OnActivityCompleted(Activity::Diapers);
  EXPECT_EQ(baby.happiness, 9);
  baby.OnActivityCompleted(Activity::MilkBottle);
  EXPECT_TRUE(baby.Spat());
  baby.OnActivityCompleted(Activity::WashBaby);
  EXPECT_FALSE(baby.Spat() || baby.Pooped());
}

TEST(BabyState, ATantrumSwallowsTheNextActivityAndSleepAllTheRest) {
  // The first activity starts the tantrum. The bottle after it only ends the tantrum and leaves
  // the baby asleep, and the second bottle meets a sleeping baby, so the needs stay at 1 and three
  // calls give one report.
  Baby baby({1, 1, 1}, {10, 51});
  baby.OnActivityCompleted(Activity::None);
  EXPECT_TRUE(baby.InTantrum());
  baby.OnActivityCompleted(Activity::MilkBottle);
  EXPECT_FALSE(baby.InTantrum());
  EXPECT_TRUE(baby.Sleeping());
  baby.OnActivityCompleted(Activity::MilkBottle);
  EXPECT_EQ(NeedsOf(baby), (Needs{1, 1, 1}));
  EXPECT_EQ(baby.reports, 1);
}

TEST(BabyState, AStrollerRideFillsTheNeedsUntilItEnds) {
  Baby baby({3, 4, 5}, {15});
  baby.MakeAvatarHappy();
  baby.OnActivityCompleted(Activity::None);
  EXPECT_TRUE(baby.IsAvatarHappy() && baby.Overjoyed());
  // The award goes to the needs saved for after the ride, not to those shown during it: happiness
  // comes back as 3 + 2 = 5, hunger and energy as they were.
  baby.AwardHappinessToSavedState(2);
  baby.RestoreAvatarState();
  EXPECT_EQ(NeedsOf(baby), (Needs{5, 4, 5}));
}

}  // namespace

}  // namespace pelluna
