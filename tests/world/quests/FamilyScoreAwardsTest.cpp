// The family score's marker on the HUD and its list of levels against a real sandbox.

#include <gtest/gtest.h>

#include "client/shell/scrolling/SetPage.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "minigames/frame/UIStat.h"
#include "protocol/model/players/PlxPlayer.h"
#include "sandbox/domains/players/Stats.h"
#include "tests/client/online/OnlineFixture.h"
#include "tools/content/TestContent.h"
#include "tools/driver/Driver.h"
#include "world/quests/containers/FamilyScoreAwards.h"

namespace pelluna {
namespace {

// Adds the family's quests to the small world before the fixture's base builds its sandbox from
// these settings.
sandbox::Settings FamilyWorld() {
  auto settings = sandbox::SmallWorld();
  settings.worldFolders.push_back("tests/world/quests/family");
  return settings;
}

class FamilyScores : public OnlineFixture {
 protected:
  FamilyScores() : OnlineFixture(FamilyWorld()) {}

  // The counter brings the list of the family score's quest with it, so its quest has to be
  // started before a test scores or claims. Find() and FirstQuest() may both still be null at
  // first, and the wait checks them in that order.
  void SetUp() override {
    OnlineFixture::SetUp();
    counter = content.Instantiate("{from: Kit/Screen, /Family: {from: UI/Controls/FamilyScoreCounter}}");
    driver.WaitUntil(
        [&] {
          const auto list = FamilyScoreAwardQuestsListController::Find();
          return list && list->FirstQuest() && list->FirstQuest()->IsStarted();
        },
        "the family score's quest");
    driver.Advance(0.5f);
  }

  // Takes a change and not a new total. The running total in `score` is what the HUD's stat is
  // compared with, so a test that changes the stat some other way would make this wait time out.
  void Score(int change) {
    Change([&] { sandbox::AddToStat(server, ada->oid, IdOf(server, "stats", "Family Score"), change); });
    score += change;
    const auto stat = counter->FindInChildren<UIStat>();
    driver.WaitUntil([&] { return stat->GetStat() && stat->GetStat()->level == score; }, "the new family score");
  }
  bool MarkerShows() const { return counter->FindChild("Family/Marker")->IsActive(); }
  Weak<QuestController> Quest() const { return FamilyScoreAwardQuestsListController::Find()->FirstQuest(); }

  /// The list of levels, with whether each shows its completed mark and its claim.
  std::vector<std::pair<bool, bool>> OpenLevels() {
    // A new window is made at each call, and `levels` then points to the newest. The second given
    // to it lets the rows fill before their marks are read.
    levels = content.Instantiate("{from: UI/Controls/FamilyScoreAwards}");
    driver.Advance(1);
    std::vector<std::pair<bool, bool>> rows;
    const auto list = levels->FindInChildren<FamilyScoreQuestDetails>();
    for (const auto& row : list->GetObjects())
      rows.emplace_back(row->FindChild("Done")->IsActive(), row->FindChild("Claim")->IsActive());
    return rows;
  }

  TestContent content;
  int score = 0;
  Weak<SceneObject> counter;
  Weak<SceneObject> levels;
};

using Rows = std::vector<std::pair<bool, bool>>;

// At 120 the first level is reached and shows the marker. Its claim pays an apple, and a further
// 140 makes 260, which reaches the second. The rows then read claimed, claimable and not yet
// reached.
TEST_F(FamilyScores, TheMarkerAndTheRowsFollowTheScoreAndTheClaimedLevels) {
  EXPECT_FALSE(MarkerShows());
  Score(120);
  EXPECT_TRUE(MarkerShows()) << "A change of the score checks the marker at once";
  const int apples = Owned(server, "ada", "Apple");
  // Claims the first level directly through the quest, without the window, so the window opened
  // later has to learn of it from the quest's own record.
  Await(Quest()->AddQuestItem(IdOf(server, "items", "Family.Level1"), 1));
  EXPECT_EQ(Owned(server, "ada", "Apple"), apples + 1);
  Score(140);
  EXPECT_TRUE(MarkerShows());

  EXPECT_EQ(OpenLevels(), (Rows{{true, false}, {false, true}, {false, false}}));
  // Child 1 is the second row, the one that is reached and unclaimed. Its claim pays the chair.
  levels->FindChild("Panel/Body/Levels/Viewport/Content")->Child(1)->GetComponent<FamilyScoreAward>()->OnClaim();
  driver.Advance(1);
  EXPECT_EQ(Owned(server, "ada", "Chair"), 1);
  EXPECT_FALSE(MarkerShows()) << "Claiming checks the marker without waiting for the score";
}

// The same request is refused at a score of 0, taken at 300 and refused again once claimed. The
// single chair at the end shows that neither refusal paid anything.
TEST_F(FamilyScores, ALevelIsClaimedOnceAndOnlyWhenReached) {
  const PlxOID second = IdOf(server, "items", "Family.Level2");
  EXPECT_FALSE(Await(Quest()->AddQuestItem(second, 1).Succeeds()));
  Score(300);
  Await(Quest()->AddQuestItem(second, 1));
  EXPECT_FALSE(Await(Quest()->AddQuestItem(second, 1).Succeeds()));
  EXPECT_EQ(Owned(server, "ada", "Chair"), 1);
}

// Under a long list of levels, a dot for each page turns the list to its page, and turning the list by hand lights
// the dot of the page that it has come to.
TEST(FamilyScorePages, TheDotsTurnTheLevelsAndFollowThem) {
  // Uses a driver of its own and no sandbox: the pages depend only on the number and the width of
  // the rows, which are plain boxes here.
  TestContent content;
  Driver driver{{.name = "family-pages"}};
  const auto dialog = content.Instantiate("{from: UI/Controls/FamilyScoreAwards}");
  const auto levels = dialog->FindChild("Panel/Body/Levels");
  for (int level = 0; level < 12; ++level)
    content.Instantiate("{rect: {size: [196, 240]}, Image: {}}", levels->FindChild("Viewport/Content"));
  driver.Step();
  // Called once the rows have been laid out, with twelve levels and the first in view.
  dialog->FindInChildren<SetPage>()->Initialize(12, 0);
  driver.Advance(0.5f);
  const auto scroll = levels->GetComponent<ScrollView>();
  const auto pages = dialog->FindChild("Panel/Body/Pages");
  // The first child of the pages is not a dot, so the dot of page n is child n + 1. The check
  // below for more than three children makes sure that dots 0 to 2 exist.
  const auto dot = [&](int page) { return pages->Child(page + 1)->GetComponent<Toggle>(); };
  ASSERT_GT(pages->ChildCount(), 3);
  EXPECT_TRUE(dot(0)->IsOn());

  // With four of twelve levels in view, eight lie outside it. The third page starts six levels
  // along, so the list comes to about 6 / 8, well past the middle.
  dot(2)->SetOn(true);
  driver.Step();
  EXPECT_GT(scroll->HorizontalPosition(), 0.5f);
  dot(0)->SetOn(true);
  driver.Step();
  EXPECT_EQ(scroll->HorizontalPosition(), 0);

  // A page holds four levels and shares one with the next: the middle of twelve is on the second page.
  scroll->SetHorizontalPosition(0.5f);
  driver.Step();
  EXPECT_TRUE(dot(1)->IsOn());
  EXPECT_FALSE(dot(0)->IsOn());
}

}  // namespace
}  // namespace pelluna
