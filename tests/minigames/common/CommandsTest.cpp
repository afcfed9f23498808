/*
 * Checks undoable commands from the single one up to those that hold several, then the card
 * dealer. The command tests share one device: each command appends a lower-case letter when
 * executed and the upper-case one when undone, so a single string comparison proves both which
 * parts ran and in what order. The card tests build dealers from fixed seeds, which keeps their
 * shuffles repeatable from run to run.
 */
#include "minigames/common/Commands.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"
#include "minigames/common/CardDeal.h"

namespace pelluna {
namespace {

/// Writes what it did into a shared log.
CommandPtr Step(std::string& log, char name) {
  // Both lambdas hold the log by reference, so the string must outlive the command; the letter is
  // copied.
  return std::make_shared<ActionCommand>([&log, name] { log += name; },
                                         [&log, name] { log += static_cast<char>(std::toupper(name)); });
}

TEST(CommandsTest, ACommandAlternatesBetweenDoneAndUndone) {
  std::string log;
  const CommandPtr step = Step(log, 'a');
  EXPECT_THROW(step->Unexecute(), InvalidOperationError);
  step->Execute();
  try {
    step->Execute();
    FAIL();
  } catch (const InvalidOperationError& error) {
    EXPECT_STREQ(error.what(), "Cant execute command already executed");
  }
  step->Unexecute();
  EXPECT_EQ(log, "aA");
}

TEST(CommandsTest, CompositesUndoTheirPartsLastFirst) {
  std::string log;
  CommandsPair pair(Step(log, 'a'), Step(log, 'b'));
  pair.Execute();
  pair.Unexecute();
  CommandsPair alone(Step(log, 'c'));
  alone.Execute();
  alone.Unexecute();
  CommandSequence three;
  for (const char name : std::string("xyz")) three.Add(Step(log, name));
  three.Execute();
  // A refused second run must add nothing, or extra letters would stand between xyz and ZYX in the
  // final comparison.
  EXPECT_THROW(three.Execute(), InvalidOperationError);
  three.Unexecute();
  EXPECT_EQ(log, "abBAcCxyzZYX");
}

TEST(CommandsTest, TheExecutorRecordsOnlyWhatMayBeTakenBack) {
  std::string log;
  std::vector<std::pair<Log::Level, std::string>> lines;
  // The listener writes into lines by reference, so lines is declared first and destroyed last.
  const Log::Listener listener([&](Log::Level level, std::string_view line) { lines.emplace_back(level, line); });
  CommandExecutor executor;
  executor.Execute(Step(log, 'a'), true);
  executor.Execute(Step(log, 'b'), false);
  executor.Execute(std::make_shared<ActionCommand>([&] { log += 'c'; }, [&] { log += 'C'; }, "Third"), true);
  executor.Unexecute();
  executor.Unexecute();
  EXPECT_FALSE(executor.HasCommands());
  // Only a and c were recorded, so the first undo reaches c and the second a, giving abc, then C,
  // then A. The undo of b never runs.
  EXPECT_EQ(log, "abcCA");
  // Each undo is named, at the level of a move's chatter, which a game's log leaves out unless asked for.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].first, Log::Level::Debug);
  EXPECT_TRUE(lines[0].second.ends_with("executedCommands Third")) << lines[0].second;
  EXPECT_EQ(lines[1].first, Log::Level::Debug);
  EXPECT_TRUE(lines[1].second.ends_with("executedCommands ActionCommand")) << lines[1].second;
  try {
    executor.Unexecute();
    FAIL();
  } catch (const InvalidOperationError& error) {
    EXPECT_STREQ(error.what(), "no commands found");
  }
}

TEST(CommandsTest, TheListPlayerRunsOneCommandAFrameAndTellsWhenDone) {
  std::string log;
  CommandListPlayer player;
  int each = 0, done = 0;
  player.ExecuteList({Step(log, 'a'), Step(log, 'b')}, [&] { ++each; }, [&] { ++done; });
  player.Step();
  player.Pause();
  player.Step();
  EXPECT_EQ(log, "a");
  player.Continue();
  // Four frames are more than the one command left, so the spare ones must neither rerun anything
  // nor report the end twice.
  for (int frame = 0; frame < 4; ++frame) player.Step();
  EXPECT_EQ(log, "ab");
  EXPECT_EQ(each, 2);
  EXPECT_EQ(done, 1);
}

TEST(CardDealTest, ADeckCountsFromOneSuitBySuitAndEveryShuffleKeepsItsCards) {
  CardDeal deal(5);
  const std::vector<Card> deck = deal.NewDeck();
  ASSERT_EQ(deck.size(), 52u);
  EXPECT_EQ(deck[0], (Card{1, 1, 0, false}));
  // Index 14 gives id 15, then 14 % 13 + 1 = 2 and 14 / 13 = 1.
  EXPECT_EQ(deck[14], (Card{15, 2, 1, false}));
  EXPECT_EQ(deck[51], (Card{52, 13, 3, false}));
  EXPECT_EQ(deal.NewDeck()[51].id, 52);  // every deck counts again
  const auto sorted = [](std::vector<Card> cards) {
    // Sorting by id undoes the shuffle, and comparing whole cards then shows one that was lost,
    // doubled or altered.
    std::sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) { return a.id < b.id; });
    return cards;
  };
  for (int pass = 0; pass < 3; ++pass) {
    std::vector<Card> cards = deck;
    if (pass == 0) deal.ShuffleList(cards);
    if (pass == 1) deal.RiffleShuffleList(cards);
    if (pass == 2) deal.FourStackShuffleList(cards);
    EXPECT_NE(cards, deck) << pass;
    EXPECT_EQ(sorted(cards), deck) << pass;
  }
}

TEST(CardDealTest, TheCutFallsNearTheMiddleAndASeedRepeatsTheShuffle) {
  CardDeal deal(1);
  const std::vector<Card> deck = deal.NewDeck();
  for (int i = 0; i < 200; ++i) {
    const int cut = static_cast<int>(deal.Split(deck).first.size());
    // The first part may hold 21 to 29 of the 52 cards.
    EXPECT_GE(cut, 21);
    EXPECT_LT(cut, 30);
  }
  CardDeal a(42), b(42);
  std::vector<Card> first = a.NewDeck(), second = b.NewDeck();
  a.ShuffleList(first, 6);
  b.ShuffleList(second, 6);
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace pelluna
