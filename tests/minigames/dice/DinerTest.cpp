/*
 * Plays a dice game by its rules without any physics, with the tests deciding how each die lands.
 * Diner asks its events object for a throw during Update, Table records the request, and the test
 * answers with Read, giving the face it wants. A turn runs from RollDice through the landing of
 * the dice and any Taps that keep some of them to WaitAndRoll, which scores a slot and, while the
 * game goes on, throws for the next turn. Start has to come first, and a slot scores only when the
 * dice have settled.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "minigames/dice/model/Diner.h"
#include "minigames/dice/model/Faces.h"

namespace pelluna::Dice {
namespace {

// Faces of the ten-sided die by dish.
constexpr int kCoffee = 3, kBurger = 5, kSalad = 2, kSpaghetti = 1, kDessert = 4;

// Only records what Diner asks for, so a thrown die stays unread until the test calls Read.
// gameOver keeps the quit flag of each call in order: {false, true} is a game that ended by itself
// and was then quit.
struct Table : DinerEvents {
  std::vector<int> thrown;
  std::vector<std::string> played;
  std::vector<bool> gameOver;
  bool rollAllowed = false;
  int fives = 0;
  void Throw(int die) override { thrown.push_back(die); }
  void PlaySound(const std::string& name) override { played.push_back(name); }
  void RollAllowed(bool allowed) override { rollAllowed = allowed; }
  void GameOver(bool quit) override { gameOver.push_back(quit); }
  void FiveOfAKind() override { ++fives; }
};

class DinerTest : public testing::Test {
 protected:
  void SetUp() override { diner.Start(); }
  /// Lets the queued dice out; each lands on the next of `faces`.
  void Land(std::deque<int> faces) {
    // The bound of 200 steps, 10 seconds of game time, keeps a roll that never settles from
    // hanging the test.
    for (int frame = 0; frame < 200 && diner.rolling; ++frame) {
      // Emptied before each step, so that a die is answered once, in the step that throws it.
      table.thrown.clear();
      diner.Update(0.05f);
      for (const int die : table.thrown) {
        diner.Read(die, 0, false);  // tumbling: no face yet
        // `faces` must hold one entry for each die still to be thrown, since front() on an empty
        // deque is undefined. A face left over fails the last check, so the length of the list
        // also checks how many dice went out.
        diner.Read(die, faces.front(), true);
        faces.pop_front();
      }
    }
    // A failed ASSERT returns from Land alone; the calling test carries on.
    ASSERT_FALSE(diner.rolling);
    ASSERT_TRUE(faces.empty());
  }
  std::vector<int> Faces() const {
    std::vector<int> faces;
    for (const int die : diner.ActiveDice()) faces.push_back(diner.dice[die].value);
    return faces;
  }
  // Must stay above `diner`, which is constructed with it: members are built in the order they are
  // declared.
  Table table;
  Diner diner{table, 7};
};

TEST_F(DinerTest, TheFirstRollThrowsFiveDiceOneAfterAnotherAndOffersAStar) {
  diner.RollDice(false);
  // The roll is taken off the count at once, before a die has left.
  EXPECT_EQ(diner.rollCount, 2);
  EXPECT_FALSE(table.rollAllowed);
  EXPECT_EQ(std::count(table.played.begin(), table.played.end(), "roll_dice"), 5);
  int offered = 0;
  for (const BonusPoints& star : diner.sheet.stars) offered += star.currentBonus;
  EXPECT_EQ(offered, 1);
  // One die every 0.15 seconds.
  diner.Update(0.1f);
  EXPECT_TRUE(table.thrown.empty());
  // The two steps add up to 0.2 seconds: past the 0.15 of the first die, short of the 0.3 of the
  // second.
  diner.Update(0.1f);
  ASSERT_EQ(table.thrown.size(), 1u);
  // Tumbling dice count as Desserts until they read.
  EXPECT_EQ(diner.sheet.dessert, 5);
  diner.Read(table.thrown[0], kBurger, true);
  // Four faces for the four dice still queued. The Burger read by hand and the last one here make
  // the two counted below.
  Land({kCoffee, kCoffee, kCoffee, kBurger});
  EXPECT_TRUE(table.rollAllowed);
  EXPECT_EQ(diner.sheet.coffee, 3);
  EXPECT_EQ(diner.sheet.burger, 2);
}

TEST_F(DinerTest, KeptDiceStayOutOfTheNextRollAndScoringRefillsTheBank) {
  diner.RollDice(false);
  Land({kCoffee, kCoffee, kBurger, kSalad, kDessert});
  const std::vector<int> active = diner.ActiveDice();
  diner.Tap(active[0]);
  diner.Tap(active[1]);
  EXPECT_EQ(diner.diceOnSide, 2);
  diner.RollDice(false);
  EXPECT_EQ(diner.rollCount, 1);
  EXPECT_EQ(diner.ActiveDice().size(), 5u);
  EXPECT_EQ(diner.ActiveDice()[0], active[0]) << "the kept dice stay in play";
  EXPECT_EQ(diner.dice[active[1]].value, kCoffee);
  diner.Tap(active[0]);
  EXPECT_EQ(diner.diceOnSide, 2) << "taps are ignored while the dice roll";
  // Three faces are enough, because the two kept dice are not thrown.
  Land({kCoffee, kCoffee, kCoffee});
  EXPECT_EQ(Faces(), (std::vector{kCoffee, kCoffee, kCoffee, kCoffee, kCoffee}));
  EXPECT_EQ(table.fives, 1);
  diner.WaitAndRoll(Slot::Coffee);
  // Five Coffees at 2 points each.
  EXPECT_EQ(diner.sheet.Shown(Slot::Coffee), 10);
  // One roll was left, scoring grants three more, and the throw it starts at once spends one.
  EXPECT_EQ(diner.rollCount, 1 + 3 - 1);
  EXPECT_EQ(diner.diceOnSide, 0);
  EXPECT_FALSE(diner.dice[active[0]].kept);
  EXPECT_TRUE(diner.rolling) << "scoring throws all five for the next turn";
}

TEST_F(DinerTest, APutBackDieIsThrownAgainAndTheButtonDoesNothingWithAllKeptOrNoRollsLeft) {
  diner.RollDice(false);
  Land({1, 2, 3, 4, 5});
  // Loops over a copy, so that nothing Tap does to the list can upset the iteration.
  for (const int die : std::vector<int>(diner.ActiveDice())) diner.Tap(die);
  EXPECT_EQ(diner.diceOnSide, 5);
  // With all five kept there is nothing to throw, so the press must not cost a roll: the count
  // stays at 2.
  diner.RollDice(false);
  EXPECT_EQ(diner.rollCount, 2);
  const int back = diner.ActiveDice()[2];
  diner.Tap(back);
  // Putting a die back takes two calls: the Tap that starts it and this one, which reports that
  // the die has arrived.
  diner.PutBackDone(back);
  EXPECT_EQ(diner.diceOnSide, 4);
  diner.RollDice(false);
  // A single face, since only the die put back is thrown. This roll brings the count from 2 to 1,
  // and the next one to 0.
  Land({kBurger});
  EXPECT_EQ(diner.dice[back].value, kBurger);
  diner.RollDice(false);
  Land({kSalad});
  EXPECT_EQ(diner.rollCount, 0);
  EXPECT_FALSE(table.rollAllowed);
  diner.RollDice(false);
  EXPECT_FALSE(diner.rolling);
}

TEST_F(DinerTest, ASlotPressedBeforeTheFirstRollOrDuringARollOnlyClearsTheSelection) {
  diner.WaitAndRoll(Slot::Wild);
  EXPECT_EQ(diner.sheet.lockedCount, 0);
  diner.RollDice(false);
  diner.WaitAndRoll(Slot::Wild);
  EXPECT_EQ(diner.sheet.lockedCount, 0);
  EXPECT_FALSE(diner.sheet.IsSelected(Slot::Wild));
}

TEST_F(DinerTest, TheLastSlotWaitsForTheRollToSettleAndEndsTheGameOnce) {
  const Slot regular[] = {Slot::Coffee, Slot::Burger, Slot::Spaghetti,   Slot::Salad,       Slot::Dessert,
                          Slot::Three,  Slot::Four,   Slot::Smorgasbord, Slot::FullService, Slot::Wild};
  diner.RollDice(false);
  for (const Slot slot : regular) {
    // The first pass lands the opening roll; each later one lands the throw that the previous
    // WaitAndRoll started.
    Land({kBurger, kBurger, kBurger, kSalad, kSalad});
    diner.WaitAndRoll(slot);
  }
  EXPECT_EQ(diner.sheet.lockedCount, 10);
  EXPECT_TRUE(diner.rolling);
  // The eleventh press while the dice tumble, unread, would score them as five Desserts.
  diner.WaitAndRoll(Slot::Special);
  EXPECT_TRUE(table.gameOver.empty());
  EXPECT_EQ(diner.sheet.specialSoFar, 0);
  // Four Desserts and a Spaghetti are not five of a kind, so the special slot scores 0 and the
  // points stay as they were.
  Land({kDessert, kDessert, kDessert, kDessert, kSpaghetti});
  const int before = diner.Points();
  diner.WaitAndRoll(Slot::Special);
  EXPECT_EQ(table.gameOver, (std::vector{false}));
  EXPECT_EQ(diner.sheet.lockedCount, 11);
  EXPECT_EQ(diner.Points(), before);
  EXPECT_EQ(diner.Exit(), 1);
  EXPECT_FALSE(diner.rolling);
  diner.WaitAndRoll(Slot::Wild);
  EXPECT_EQ(table.gameOver.size(), 1u);
  // Leaving before the end has been reported is a quit, and only one.
  diner.Quit();
  diner.Quit();
  EXPECT_EQ(table.gameOver, (std::vector{false, true}));
  EXPECT_EQ(diner.Exit(), 2);
  EXPECT_EQ(diner.Points(), before);
}

TEST_F(DinerTest, QuittingReportsTheScoreSoFarWithExitTwo) {
  diner.RollDice(false);
  Land({kBurger, kBurger, kBurger, kSalad, kSalad});
  diner.WaitAndRoll(Slot::Wild);
  Land({kBurger, kBurger, kBurger, kSalad, kSalad});
  diner.WaitAndRoll(Slot::Wild);
  EXPECT_EQ(diner.sheet.lockedCount, 1) << "a scored slot's button no longer scores";
  diner.Quit();
  EXPECT_EQ(table.gameOver, (std::vector{true}));
  EXPECT_EQ(diner.Exit(), 2);
  // Three Burgers and two Salads at 4 each make 20 in the Wild slot; a star offered there would
  // add to that.
  EXPECT_GE(diner.Points(), 20);
}

TEST(DinerBot, PlaysAGameToItsEndByTheRules) {
  Table table;
  Diner diner(table, 11);
  Random faces(5);
  diner.Start();
  diner.RollDice(false);
  // More turns than slots, because the special slot can score several times before it locks. The
  // bound stops a game that never ends.
  for (int turn = 0; turn < 40 && !diner.Ended(); ++turn) {
    for (int frame = 0; frame < 100 && diner.rolling; ++frame) {
      table.thrown.clear();
      diner.Update(0.05f);
      for (const int die : table.thrown) diner.Read(die, faces.Range(1, 11), true);
    }
    // The best open slot for the dice as they lie.
    Slot best = Slot::Wild;
    // Starts below zero so that an open slot worth 0 can still be chosen; without that, a turn
    // with no scoring slot would fall back on Wild even when it is locked. On a tie the earlier
    // slot wins.
    int bestScore = -1;
    for (int s = 0; s < kSlots; ++s) {
      const Slot slot = Slot(s);
      if (!diner.sheet.IsLocked(slot) && diner.sheet.Score(slot) > bestScore)
        best = slot, bestScore = diner.sheet.Score(slot);
    }
    diner.WaitAndRoll(best);
  }
  ASSERT_TRUE(diner.Ended());
  EXPECT_GE(diner.sheet.lockedCount, 11);
  EXPECT_EQ(table.gameOver, (std::vector{false}));
  EXPECT_GT(diner.Points(), 0);
}

}  // namespace
}  // namespace pelluna::Dice
