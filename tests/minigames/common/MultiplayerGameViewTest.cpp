#include <gtest/gtest.h>

#include "client/session/rules/RuleData.h"
#include "minigames/common/MultiplayerGameView.h"

namespace pelluna {
namespace {

Ref<RuleData> Entry(const char* hierarchy, int count = 1) {
  const auto entry = New<RuleData>();
  entry->hierarchy = hierarchy;
  entry->count = count;
  return entry;
}

List<Ref<RuleData>> Times(int times, const char* hierarchy, int count = 1) {
  List<Ref<RuleData>> entries = List<Ref<RuleData>>::Create();
  for (int each = 0; each < times; ++each) entries.Add(Entry(hierarchy, count));
  return entries;
}

TEST(MultiplayerGameViewTest, PlayStartsWhenExactlyBothPlayersHaveStarted) {
  for (const auto& [starts, ready] : {std::pair{0, false}, {1, false}, {2, true}, {3, false}}) {
    List<Ref<RuleData>> gathered = Times(starts, "Do.Initialize");
    gathered.Add(Entry("Game.Seed", 77));
    EXPECT_EQ(MultiplayerGameView::BothStarted(gathered), ready) << starts;
  }
}

TEST(MultiplayerGameViewTest, ATurnBeginsWhenAnEvenNumberOfEntriesHaveReachedIt) {
  for (const auto& [reached, ready] : {std::pair{0, false}, {1, false}, {2, true}, {3, false}, {4, true}}) {
    List<Ref<RuleData>> gathered = Times(reached, "Do.Turn", 4);
    gathered.AddRange(Times(3, "Do.Turn", 5));
    EXPECT_EQ(MultiplayerGameView::BothReachedTurn(gathered, 4), ready) << reached;
  }
}

TEST(MultiplayerGameViewTest, TheSeedIsTheFirstSeedEntry) {
  EXPECT_FALSE(MultiplayerGameView::SeedOf(Times(2, "Do.Initialize")));
  List<Ref<RuleData>> gathered = Times(1, "Do.Initialize");
  gathered.Add(Entry("Game.Seed", 41));
  gathered.Add(Entry("Game.Seed", 99));
  EXPECT_EQ(MultiplayerGameView::SeedOf(gathered)->count, 41);
}

TEST(MultiplayerGameViewTest, OnlyANumberOtherThanZeroIsSentAsChatAndInItsPlainForm) {
  const std::pair<const char*, std::optional<String>> cases[] = {
      {"", std::nullopt},  {"smile", std::nullopt},
      {"0", std::nullopt}, {"12x", std::nullopt},
      {"0042", "42"},      {"+7", "7"},
      {"-3", "-3"},        {"9007199254740993", "9007199254740993"},
  };
  for (const auto& [name, sent] : cases) EXPECT_EQ(MultiplayerGameView::ChatNumber(name), sent) << name;
}

}  // namespace
}  // namespace pelluna
