/*
 * Checks the score sheet by itself, with the dish counts written straight into it in place of
 * dice. A slot's score follows from those counts; selecting and confirming it adds the score to
 * the totals and locks it, with the special slot as the exception. Stars and the food bonus are
 * kept apart from the plain slot points, so the tests compare several totals. Sounds records the
 * sound names, which show which events took place.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "minigames/dice/model/PointManager.h"

namespace pelluna::Dice {
namespace {

struct Sounds : SheetEvents {
  std::vector<std::string> played;
  void PlaySound(const std::string& name) override { played.push_back(name); }
};

class PointManagerTest : public testing::Test {
 protected:
  // Sets the counts directly, and they need not add up to five: some tests lay only the dice that
  // matter.
  void Lay(int coffee, int burger, int salad, int spaghetti, int dessert) {
    sheet.coffee = coffee, sheet.burger = burger, sheet.salad = salad, sheet.spaghetti = spaghetti,
    sheet.dessert = dessert;
  }
  // One whole turn at the sheet. The offered star is withdrawn last, since it must still be on
  // offer when the slot is confirmed.
  void Score(Slot slot) {
    sheet.Select(slot);
    sheet.ConfirmSlots();
    sheet.DisableCurrentBonuses();
  }
  Sounds sounds;
  PointManager sheet{sounds};
};

TEST_F(PointManagerTest, SlotScoresForTheDiceAsTheyLie) {
  struct Case {
    std::vector<int> counts;  // coffee, burger, salad, spaghetti, dessert
    std::map<Slot, int> scores;
  };
  // A Coffee is worth 2, a Dessert 7 and the other dishes 4. Three Coffees and two Burgers make 3
  // * 2 + 2 * 4 = 14, and Three, Four, FullService, Smorgasbord and Wild count all the dice when
  // their pattern is met. Special pays double for five of a kind: 5 * 7 * 2 = 70. Smorgasbord is
  // met by four different dishes, as in the last case: 4 + 4 + 4 + 14 = 26.
  const Case cases[] = {
      {{3, 2, 0, 0, 0},
       {{Slot::Three, 14},
        {Slot::FullService, 14},
        {Slot::Four, 0},
        {Slot::Smorgasbord, 0},
        {Slot::Wild, 14},
        {Slot::Coffee, 6},
        {Slot::Burger, 8},
        {Slot::Special, 0}}},
      {{1, 1, 1, 1, 1}, {{Slot::Smorgasbord, 21}, {Slot::FullService, 0}, {Slot::Three, 0}, {Slot::Four, 0}}},
      {{0, 0, 0, 0, 5},
       {{Slot::Special, 70},
        {Slot::Dessert, 35},
        {Slot::Three, 35},
        {Slot::Four, 35},
        {Slot::Wild, 35},
        {Slot::FullService, 0}}},
      {{0, 0, 5, 0, 0}, {{Slot::Special, 40}, {Slot::Salad, 20}}},
      {{5, 0, 0, 0, 0}, {{Slot::Special, 20}}},
      {{0, 1, 1, 1, 2}, {{Slot::Smorgasbord, 26}, {Slot::Spaghetti, 4}}},
  };
  for (const Case& c : cases) {
    Lay(c.counts[0], c.counts[1], c.counts[2], c.counts[3], c.counts[4]);
    for (const auto& [slot, score] : c.scores) EXPECT_EQ(sheet.Score(slot), score) << int(slot);
  }
}

TEST_F(PointManagerTest, TheOfferedStarAddsFiveToThePointsButNotToTheSheetsTotal) {
  // Star 5 belongs to Slot::Three, so the 12 points scored there become 17 with it.
  sheet.OfferStar(5);
  Lay(0, 3, 0, 0, 0);  // three burgers: 12
  Score(Slot::Three);
  EXPECT_EQ(sheet.pointsSoFar, 17);
  EXPECT_EQ(sheet.pointsNoBonus, 12);
  EXPECT_EQ(sheet.TotalShown(), 12);
  EXPECT_EQ(sheet.GetFinalPoints(), 17);
  EXPECT_TRUE(sheet.stars[5].used);
  EXPECT_EQ(sounds.played.back(), "put_score_in_slot_bonus");
  EXPECT_EQ(sheet.lockedCount, 1);
  EXPECT_EQ(sheet.Shown(Slot::Three), 12);
  Lay(0, 0, 0, 0, 0);
  EXPECT_EQ(sheet.Shown(Slot::Three), 12) << "a scored slot keeps what it scored";
}

TEST_F(PointManagerTest, AStarNotWonInItsTurnIsRetiredAndAZeroScoreWinsNothing) {
  sheet.OfferStar(0);
  Lay(0, 5, 0, 0, 0);
  Score(Slot::Burger);  // the star was the coffee's
  EXPECT_EQ(sheet.pointsSoFar, 20);
  EXPECT_TRUE(sheet.stars[0].locked);
  EXPECT_FALSE(sheet.stars[0].used);
  EXPECT_TRUE(sheet.stars[1].locked) << "a slot scored without its star greys it";
  EXPECT_EQ(sheet.GetPossiblePoints().size(), 8u);

  sheet.OfferStar(2);
  // The five Burgers laid above still lie, so this slot scores 0. A zero does not win the star,
  // even though it was offered here.
  Score(Slot::Spaghetti);  // no spaghetti: 0, and no star
  EXPECT_EQ(sheet.pointsSoFar, 20);
  EXPECT_FALSE(sheet.stars[2].used);
  EXPECT_EQ(sounds.played.back(), "put_score_in_slot");
}

TEST_F(PointManagerTest, TheFoodBonusComesAt63AndItsSoundWaitsForTheSlotsSound) {
  Lay(0, 0, 0, 0, 5);
  Score(Slot::Dessert);  // 35
  Lay(0, 0, 5, 0, 0);
  Score(Slot::Salad);  // 55
  EXPECT_EQ(sheet.GetBonus(), 0);
  Lay(0, 2, 0, 0, 0);
  // Two Burgers add 8 to 35 + 20, which reaches 63 exactly; at 55 there was no bonus yet.
  Score(Slot::Burger);  // 63
  EXPECT_EQ(sheet.GetBonus(), 30);
  EXPECT_EQ(sheet.GetFinalPoints(), 63 + 30);
  // True stands for a slot sound that is still playing and holds the bonus sound back. The two
  // calls with false show that it then plays once and is not repeated.
  sheet.Update(true);
  EXPECT_NE(sounds.played.back(), "got_food_bonus");
  sheet.Update(false);
  sheet.Update(false);
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "got_food_bonus"), 1);
}

TEST_F(PointManagerTest, TheSpecialSlotScoresAgainUntilAZeroOrTheTenthLock) {
  Lay(5, 0, 0, 0, 0);
  Score(Slot::Special);
  Score(Slot::Special);
  EXPECT_EQ(sheet.specialSoFar, 40);
  EXPECT_EQ(sheet.lockedCount, 1) << "only the first scoring counts a lock";
  EXPECT_FALSE(sheet.IsLocked(Slot::Special));
  EXPECT_TRUE(sheet.CheckForSpecial());
  // The 40 already scored plus the 20 that the five Coffees on the table would add.
  EXPECT_EQ(sheet.Shown(Slot::Special), 60);

  // One of each dish is worth nothing here. The zero closes the slot but leaves the 40 points, and
  // five Desserts can no longer open it.
  Lay(1, 1, 1, 1, 1);
  Score(Slot::Special);
  EXPECT_TRUE(sheet.IsLocked(Slot::Special)) << "a zero locks it for good";
  EXPECT_EQ(sheet.specialSoFar, 40);
  Lay(0, 0, 0, 0, 5);
  EXPECT_FALSE(sheet.CheckForSpecial());
}

TEST_F(PointManagerTest, FiveOfAKindAfterTheTenthLockLocksTheSpecialSlot) {
  const Slot regular[] = {Slot::Coffee, Slot::Burger, Slot::Spaghetti,   Slot::Salad,       Slot::Dessert,
                          Slot::Three,  Slot::Four,   Slot::Smorgasbord, Slot::FullService, Slot::Wild};
  // Only the ten locks matter here, not what the slots score.
  for (const Slot slot : regular) Score(slot);
  EXPECT_EQ(sheet.lockedCount, 10);
  Lay(0, 0, 0, 0, 5);
  // Scores its 70 and locks at once, unlike the special slot scored earlier in a game, which stays
  // open after five of a kind.
  Score(Slot::Special);
  EXPECT_EQ(sheet.lockedCount, 11);
  EXPECT_TRUE(sheet.IsLocked(Slot::Special));
  EXPECT_EQ(sheet.specialSoFar, 70);
}

}  // namespace
}  // namespace pelluna::Dice
