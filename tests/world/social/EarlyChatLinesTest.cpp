/*
 * Checks the store that holds chat lines per speaker until someone takes them. Times are passed in
 * as plain numbers, so each case sets its own clock and needs no waiting.
 */
#include <gtest/gtest.h>

#include "world/social/chat/EarlyChatLines.h"

namespace pelluna {
namespace {

const PlxOID ada = PlxOID(1, 1, 0, 11);
const PlxOID ben = PlxOID(1, 1, 0, 12);

std::vector<String> Texts(const List<String>& lines) { return lines.ToVector(); }

TEST(EarlyChatLines, GivesEachSpeakerOwnLinesOnceInOrder) {
  EarlyChatLines held;
  held.Hold(ada, "Hi", 0);
  held.Hold(ben, "Yo", 1);
  held.Hold(ada, "Ben?", 2);
  EXPECT_EQ(Texts(held.Take(ada, 3)), (std::vector<String>{"Hi", "Ben?"}));
  EXPECT_TRUE(held.Take(ada, 3).IsEmpty());
  EXPECT_EQ(Texts(held.Take(ben, 3)), (std::vector<String>{"Yo"}));
}

TEST(EarlyChatLines, DropsWhatHasWaitedTooLong) {
  EarlyChatLines held;
  held.Hold(ada, "old", 0);
  held.Hold(ada, "new", 5);
  // By now "old" has waited one past the lifetime, while "new", held at 5, is still four short of
  // it.
  EXPECT_EQ(Texts(held.Take(ada, EarlyChatLines::kLifetime + 1)), (std::vector<String>{"new"}));
  held.Hold(ben, "gone", 0);
  EXPECT_TRUE(held.Take(ben, 60).IsEmpty());
}

TEST(EarlyChatLines, KeepsOnlyTheNewestHandfulOfOneSpeaker) {
  EarlyChatLines held;
  held.Hold(ben, "other", 0);
  // Three lines too many, so 0, 1 and 2 fall away and "3" comes first. The limit is per speaker,
  // so Ben's earlier line survives.
  for (int line = 0; line < EarlyChatLines::kMostPerSpeaker + 3; ++line) held.Hold(ada, std::to_string(line), 0);
  const auto taken = Texts(held.Take(ada, 1));
  ASSERT_EQ(taken.size(), size_t{EarlyChatLines::kMostPerSpeaker});
  EXPECT_EQ(taken.front(), "3");
  EXPECT_EQ(taken.back(), std::to_string(EarlyChatLines::kMostPerSpeaker + 2));
  EXPECT_EQ(Texts(held.Take(ben, 1)), (std::vector<String>{"other"}));
}

}  // namespace
}  // namespace pelluna
