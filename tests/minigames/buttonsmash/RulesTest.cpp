#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "core/math/Random.h"
#include "minigames/buttonsmash/rules/Race.h"
#include "minigames/buttonsmash/rules/RoomText.h"
#include "minigames/buttonsmash/rules/SoloRun.h"

namespace pelluna::ButtonSmash {
namespace {

constexpr PlxOID kRed{4, 42, 1, 1}, kBlue{4, 42, 1, 2}, kStranger{4, 42, 1, 3};
constexpr PlxOID kClicks{4, 6, 0, 9228526}, kReportedScore{4, 6, 0, 9616769};

TEST(SoloRunTest, NinePressesScoreByLevelAndTheLastCompletesTheGameOnce) {
  SoloRun run;
  std::vector<int> scores;
  std::vector<int> completions;
  for (int press = 1; press <= 9; ++press) {
    const auto finalScore = run.Press();
    if (finalScore) completions.push_back(*finalScore);
    scores.push_back(finalScore ? *finalScore : run.Score());
  }
  EXPECT_EQ(scores, (std::vector<int>{50, 100, 150, 250, 350, 450, 600, 750, 900}));
  EXPECT_EQ(completions, std::vector<int>{900});
  // A completed game starts over, one level on.
  EXPECT_EQ(run.Score(), 0);
  EXPECT_EQ(run.ClicksLeft(), 3);
  EXPECT_EQ(run.Level(), 2);
}

TEST(SoloRunTest, NextLevelOnTheLastLevelCompletesTheGameWithItsScore) {
  SoloRun run;
  EXPECT_FALSE(run.NextLevel());
  EXPECT_FALSE(run.NextLevel());
  run.Press();
  EXPECT_EQ(run.NextLevel(), std::optional<int>(150));
}

TEST(RaceTest, TheSeatsFollowTheJoinedPlayersAndOnlyTheOpponentsCountMovesTheOtherSideAtTheSameWorth) {
  Race blue;
  blue.Seat({kRed, kBlue}, kBlue);
  EXPECT_EQ(blue.MySide(), Race::Side::Blue);
  EXPECT_FALSE(blue.Presses(Race::Side::Red));
  blue.Press(Race::Side::Blue);
  blue.Press(Race::Side::Blue);

  struct Push {
    Race::Count count;
    bool counts;
  };
  const Push pushes[] = {
      {{kRed, kClicks, 4}, true},
      {{kBlue, kClicks, 1}, false},          // one's own count, behind the presses made since
      {{kRed, kReportedScore, 500}, false},  // the end report's items
      {{kStranger, kClicks, 7}, false},
  };
  for (const Push& push : pushes) EXPECT_EQ(blue.OnQuestCount(push.count, kClicks), push.counts);
  EXPECT_EQ(blue.Clicks(Race::Side::Red), 4);
  EXPECT_EQ(blue.Score(Race::Side::Red), 200);
  EXPECT_EQ(blue.Clicks(Race::Side::Blue), 2);
  EXPECT_EQ(blue.MyScore(), 100);
  // The end screen asks for either player's score, and the report for no one's but the local player's.
  for (const auto& [player, score] : {std::pair{kRed, 200}, {kBlue, 100}, {PlxOID(), 100}, {kStranger, 0}})
    EXPECT_EQ(blue.ScoreOf(player), score);

  Race red;
  red.Seat({kRed, kBlue}, kRed);
  red.OnQuestCount({kBlue, kClicks, 3}, kClicks);
  EXPECT_EQ(red.Clicks(Race::Side::Blue), 3);
  EXPECT_EQ(red.Score(Race::Side::Blue), 150);
  EXPECT_EQ(red.Clicks(Race::Side::Red), 0);

  Race outsider;
  outsider.Seat({kRed, kBlue}, kStranger);
  EXPECT_TRUE(outsider.Presses(Race::Side::Red) && outsider.Presses(Race::Side::Blue));
  outsider.Press(Race::Side::Red);
  EXPECT_EQ(outsider.MyScore(), 0);
  EXPECT_EQ(outsider.ScoreOf(kRed), 0);
}

TEST(RaceTest, TheLeaderOfABoardIsTheSideWithMorePresses) {
  struct Case {
    int red, blue;
    Race::Result leader;
  };
  for (const Case& each : {Case{3, 5, Race::Result::BlueWins},
                           {2, 1, Race::Result::RedWins},
                           {4, 4, Race::Result::Tie},
                           {0, 0, Race::Result::Tie}}) {
    Race race;
    race.Seat({kRed, kBlue}, kRed);
    for (int press = 0; press < each.red; ++press) race.Press(Race::Side::Red);
    race.OnQuestCount({kBlue, kClicks, each.blue}, kClicks);
    EXPECT_EQ(race.Leader(), each.leader) << each.red << " to " << each.blue;
  }
}

// A race taken up again in a new client starts from what the quest holds, and keeps a press that it does not hold yet.
TEST(RaceTest, ARaceTakenUpAgainStartsFromTheHeldCountsAndKeepsNewerPresses) {
  Race blue;
  blue.Seat({kRed, kBlue}, kBlue);
  blue.TakeUp({{kRed, kClicks, 2}, {kBlue, kClicks, 1}, {kBlue, kReportedScore, 900}, {kStranger, kClicks, 8}},
              kClicks);
  EXPECT_EQ(blue.Clicks(Race::Side::Red), 2);
  EXPECT_EQ(blue.Clicks(Race::Side::Blue), 1);
  EXPECT_EQ(blue.ScoreOf(kRed), 100);
  EXPECT_EQ(blue.MyScore(), 50);

  blue.Press(Race::Side::Blue);
  blue.Press(Race::Side::Blue);
  blue.TakeUp({{kRed, kClicks, 1}, {kBlue, kClicks, 2}}, kClicks);
  EXPECT_EQ(blue.Clicks(Race::Side::Red), 2);
  EXPECT_EQ(blue.Clicks(Race::Side::Blue), 3);
  EXPECT_EQ(blue.MyScore(), 150);

  Race outsider;
  outsider.Seat({kRed, kBlue}, kStranger);
  outsider.TakeUp({{kRed, kClicks, 4}}, kClicks);
  EXPECT_EQ(outsider.Clicks(Race::Side::Red), 0);
  EXPECT_FALSE(outsider.OnQuestCount({kRed, kClicks, 5}, kClicks));
}

// A press made before the held counts came may be in them or not, and the board cannot tell: when it is not, the
// quest's own count of it, which the press's answer brings, puts it back on the board and in the score that the end
// reports. That count, or one behind it, never takes the board past the presses made.
TEST(RaceTest, APressThatTheHeldCountsHideComesBackWithTheQuestsOwnCount) {
  Race blue;
  blue.Seat({kRed, kBlue}, kBlue);
  blue.Press(Race::Side::Blue);
  blue.TakeUp({{kRed, kClicks, 2}, {kBlue, kClicks, 3}}, kClicks);
  ASSERT_EQ(blue.MyClicks(), 3) << "the press is hidden until the quest counts it";

  EXPECT_TRUE(blue.OnQuestCount({kBlue, kClicks, 4}, kClicks));
  EXPECT_EQ(blue.MyClicks(), 4);
  EXPECT_EQ(blue.MyScore(), 200);
  EXPECT_EQ(blue.ScoreOf(kBlue), 200);
  blue.Press(Race::Side::Blue);
  EXPECT_FALSE(blue.OnQuestCount({kBlue, kClicks, 4}, kClicks));
  EXPECT_FALSE(blue.OnQuestCount({kBlue, kClicks, 5}, kClicks));
  EXPECT_EQ(blue.MyClicks(), 5);
  EXPECT_EQ(blue.Clicks(Race::Side::Red), 2);
}

// However the taps of a race taken up again, the quest's own counts of them (which answers and new items bring in any
// order) and the held counts that it starts from (which may hold any of the taps made before they came) interleave,
// the board shows each press at once and none twice, and ends with all of them: those of the client before and since.
TEST(RaceTest, NoOrderOfTapsOwnCountsAndHeldCountsShowsAPressTwice) {
  constexpr int kBefore = 3, kTaps = 2;
  enum Step { kTap1, kTap2, kCounted1, kCounted2, kTakeUp };
  std::array<int, 5> order = {kTap1, kTap2, kCounted1, kCounted2, kTakeUp};
  const auto at = [&](int step) { return std::find(order.begin(), order.end(), step) - order.begin(); };
  int tried = 0;
  do {
    if (at(kTap2) < at(kTap1) || at(kCounted1) < at(kTap1) || at(kCounted2) < at(kTap2)) continue;
    const int tapsBeforeTakeUp = int{at(kTap1) < at(kTakeUp)} + int{at(kTap2) < at(kTakeUp)};
    for (int held = 0; held <= tapsBeforeTakeUp; ++held) {
      std::string trace = "held " + std::to_string(held) + ", steps";
      for (const int step : order) trace += " " + std::to_string(step);
      SCOPED_TRACE(trace);
      Race blue;
      blue.Seat({kRed, kBlue}, kBlue);
      int taps = 0;
      for (const int step : order) {
        if (step == kTap1 || step == kTap2) {
          blue.Press(Race::Side::Blue);
          ++taps;
        } else if (step == kTakeUp) {
          blue.TakeUp({{kRed, kClicks, 2}, {kBlue, kClicks, kBefore + held}}, kClicks);
        } else {
          blue.OnQuestCount({kBlue, kClicks, kBefore + (step == kCounted1 ? 1 : 2)}, kClicks);
        }
        ASSERT_LE(blue.MyClicks(), kBefore + taps) << "a press shown twice";
        ASSERT_GE(blue.MyClicks(), taps) << "a press not shown";
        ASSERT_EQ(blue.MyScore(), blue.MyClicks() * Race::kPointsPerPress);
      }
      EXPECT_EQ(blue.MyClicks(), kBefore + kTaps);
      EXPECT_EQ(blue.ScoreOf(kBlue), (kBefore + kTaps) * Race::kPointsPerPress);
      EXPECT_EQ(blue.Clicks(Race::Side::Red), 2);
      ++tried;
    }
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(tried, 35);
}

TEST(RaceTest, TheWinnerComesFromTheClickItemsAloneAndAMissingOneCountsAsNone) {
  const List<PlxOID> joined = {kRed, kBlue};
  struct Case {
    List<Race::Count> items;
    Race::Outcome expected;
  };
  const Case cases[] = {
      {{{kRed, kClicks, 5}, {kBlue, kClicks, 5}}, {5, 5, Race::Result::Tie}},
      {{{kRed, kClicks, 6}, {kRed, kReportedScore, 1}, {kBlue, kReportedScore, 900}, {kBlue, kClicks, 2}},
       {6, 2, Race::Result::RedWins}},
      {{{kBlue, kClicks, 1}}, {0, 1, Race::Result::BlueWins}},
      {{}, {0, 0, Race::Result::Tie}},
  };
  for (const Case& each : cases) {
    const Race::Outcome outcome = Race::Decide(each.items, joined, kClicks);
    EXPECT_EQ(outcome.red, each.expected.red);
    EXPECT_EQ(outcome.blue, each.expected.blue);
    EXPECT_EQ(outcome.result, each.expected.result);
  }
}

TEST(RoomTextTest, APressWritesItsDrawAsATextAndOnlyTheRoomTextShapeIsRead) {
  Random random(7);
  std::set<String> seen;
  for (int draw = 0; draw < 60; ++draw) {
    const String text = WriteRoomText(random);
    seen.insert(text);
    EXPECT_TRUE(ReadRoomText(text));
  }
  EXPECT_EQ(seen, (std::set<String>{"{ \"clicks\":\"0\"}", "{ \"clicks\":\"1\"}", "{ \"clicks\":\"2\"}"}));

  EXPECT_EQ(ReadRoomText("{ \"clicks\":\"2\"}"), (ButtonSmashMessageClass{2, 0}));
  EXPECT_EQ(ReadRoomText("{\"clicks\":1,\"score\":\"40\"}"), (ButtonSmashMessageClass{1, 40}));
  EXPECT_EQ(ReadRoomText("{}"), ButtonSmashMessageClass{});
  for (const char* unread : {"", "not json", "[1]", "{\"clicks\":\"two\"}", "{\"clicks\":{}}", "{\"clicks\":"})
    EXPECT_FALSE(ReadRoomText(unread)) << unread;
}

}  // namespace
}  // namespace pelluna::ButtonSmash
