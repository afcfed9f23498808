// The daily award's window against a real sandbox: a claim a day, and a claim that never waits for a missing picture.

#include <gtest/gtest.h>

#include "engine/ui/controls/Button.h"
#include "protocol/model/players/PlxPlayer.h"
#include "sandbox/domains/quests/DailyAwards.h"
#include "tests/client/online/OnlineFixture.h"
#include "tools/content/TestContent.h"
#include "world/quests/containers/DailyAwards.h"

namespace pelluna {

/// The daily award's quests in a window of three days, wherever the player is.
class DailyRowList : public PlayerQuestListController {
 public:
  String ResourcePath() const override { return "Test/DailyWindow"; }
  String Hierarchy() const override { return {}; }
  PlxOID ParentId() const override { return DailyAwardQuestListController::kDailyAwardsId; }
  PlxOID ParentInstanceId() const override { return DailyAwardQuestListController::kDailyAwardsId; }

  std::optional<bool> built;

 private:
  void FinalizeInitialization(bool success) override { built = success; }
};

PELLUNA_COMPONENT(DailyRowList);

namespace {

constexpr const char* kWindow = R"(
layer: UI
DailyAwardQuestController:
  DisplayPanel: Days
  todayPrize: Today
  prizeCount: Today/Count
  dailyMinis: [Day1, Day2, Day3]
  finalSparkles: Sparkles
  todayArrow: Arrow
  claimButton: Claim
/Days:
  /Day$n: {each: 3, DailyAwardItem: {image: ./Picture}, /Picture: {RawPicture: {}}}
  /Arrow: {Image: {}}
  /Sparkles: {active: false}
/Today: {DailyAwardItem: {image: ./Picture}, /Picture: {RawPicture: {}}, /Count: {Label: {}}}
/Claim: {Button: {}}
)";

sandbox::Settings DailyWorld() {
  auto settings = sandbox::SmallWorld();
  settings.worldFolders.push_back("tests/world/quests/daily");
  return settings;
}

class DailyAwards : public OnlineFixture {
 protected:
  DailyAwards() : OnlineFixture(DailyWorld()) { content.Add("resources/Test/DailyWindow.yaml", kWindow); }

  std::optional<bool> Open() {
    const auto list = SceneObject::Create("Daily")->AddComponent<DailyRowList>();
    driver.WaitUntil([&] { return list->built.has_value(); }, "the list");
    driver.Advance(0.5f);
    window = list->FindInChildren<DailyAwardQuestController>();
    return list->built;
  }
  void SetCollected(int days) {
    server.Transact([&] { server.Saved().Of<sandbox::DailyAwards>(ada->oid).collected["Row"] = days; });
  }
  bool Shows(const char* path) const { return window->Object()->FindChild(path)->IsActive(); }

  TestContent content;
  Weak<DailyAwardQuestController> window;
};

TEST_F(DailyAwards, TodaysAwardIsClaimedOnceAndDaysWithoutPicturesDoNotHoldTheClaimBack) {
  ASSERT_EQ(Open(), true);
  EXPECT_EQ(window->TodaysIndex(), 0);
  EXPECT_TRUE(Shows("Days"));
  EXPECT_TRUE(window->IsReady()) << "None of the three days has a picture";
  EXPECT_TRUE(window->Object()->FindChild("Claim")->GetComponent<Button>()->IsInteractable());

  const int coins = Coins(server, "ada");
  window->OnClaimPress();
  driver.Advance(3);
  EXPECT_EQ(Coins(server, "ada"), coins + 5);
  EXPECT_EQ(server.Saved().Of<sandbox::DailyAwards>(ada->oid).collected.Get("Row"), 1);

  DestroyNow(window->Object()->Parent());
  LogOut();
  LogIn();
  EXPECT_EQ(Open(), false) << "A second visit on the same day finds nothing to claim";
}

TEST_F(DailyAwards, ADayBeyondTheWindowsTilesStillLetsThePlayerClaim) {
  SetCollected(4);
  ASSERT_EQ(Open(), true);
  EXPECT_EQ(window->TodaysIndex(), 4);
  EXPECT_TRUE(window->IsReady());
  EXPECT_FALSE(Shows("Days/Sparkles"));
  window->OnClaimPress();
  driver.Advance(3);
  EXPECT_EQ(Owned(server, "ada", "Chair"), 1);
  EXPECT_EQ(server.Saved().Of<sandbox::DailyAwards>(ada->oid).collected.Get("Row"), 5);
}

TEST_F(DailyAwards, TheLastTileOfTheRowSparkles) {
  SetCollected(2);
  ASSERT_EQ(Open(), true);
  EXPECT_EQ(window->TodaysIndex(), 2);
  EXPECT_TRUE(Shows("Days/Sparkles"));
}

}  // namespace
}  // namespace pelluna
