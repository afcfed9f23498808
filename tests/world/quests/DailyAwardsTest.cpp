// The daily award's window against a real sandbox: a claim a day, a claim that never waits for a missing picture, and
// an item that flies to the dock.

#include <gtest/gtest.h>

#include <algorithm>

#include "client/shell/assets/DownloadManager.h"
#include "core/system/Files.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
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
  settings.deliveredFolder = Files::Join(ApplicationOptions::BuiltContentFolder(), "delivered");
  return settings;
}

class DailyAwards : public OnlineFixture {
 protected:
  DailyAwards() : OnlineFixture(DailyWorld()) { content.Add("resources/Test/DailyWindow.yaml", kWindow); }

  /// Under `parent`, when given, or at the top of the scene.
  std::optional<bool> Open(const Weak<SceneObject>& parent = nullptr) {
    const auto at = SceneObject::Create("Daily");
    if (parent) at->SetParent(parent, Keep::Local);
    const auto list = at->AddComponent<DailyRowList>();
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

// The window has a screen of its own over the HUD, whose canvas a camera draws: the item must fly over the window, from
// today's tile to the HUD's point below and left of its middle, and not behind the window or to a point of another
// space.
TEST_F(DailyAwards, AnItemFliesOverTheWindowFromTodaysTileToTheHudsPointByTheDock) {
  const auto hud = Instantiate(Resources::Load<Template>("Kit/Screen"));
  hud->SetName("Canvas");
  const Weak<Canvas> hudCanvas = hud->GetComponent<Canvas>();
  hudCanvas->SetCamera(Instantiate(Resources::Load<Template>("Kit/UiCamera"))->GetComponent<Camera>());
  hudCanvas->SetMode(CanvasMode::OnCamera);
  const auto screen = Instantiate(Resources::Load<Template>("Kit/Screen"));
  screen->GetComponent<Canvas>()->SetOrder(100);
  screen->GetComponent<Canvas>()->SetReferenceSize({1920, 1080});
  SceneObject::Create("Downloads")->AddComponent<DownloadManager>();
  SetCollected(5);
  ASSERT_EQ(Open(screen), true);
  UiRect::Of(window->Object()->FindChild("Today"))->SetAnchoredPosition({200, 120});
  driver.Step();
  const Weak<SceneObject> tile = window->Object()->FindChild("Today/Picture");
  const Vector2 from = UiRect::Of(tile)->ScreenArea().Center();
  const Vector2 to = hudCanvas->WorldToScreen(hud->TransformPoint({-300, -350, 0}));
  ASSERT_GT(Vector2::Distance(from, to), 100) << "A flight too short to tell";

  window->OnClaimPress();
  driver.WaitUntil([&] { return screen->FindDescendant("Picture(Clone)") != nullptr; }, "the flight");
  const Weak<SceneObject> copy = screen->FindDescendant("Picture(Clone)");
  EXPECT_FALSE(tile->IsActive());
  EXPECT_EQ(copy->Parent(), screen) << "On the window's screen, over the window";
  EXPECT_LT(Vector2::Distance(UiRect::Of(copy)->ScreenArea().Center(), from), 0.05f * Vector2::Distance(from, to))
      << "It sets off from today's tile";
  float nearest = Vector2::Distance(from, to);
  for (int frame = 0; frame < 120 && copy; ++frame) {
    nearest = std::min(nearest, Vector2::Distance(UiRect::Of(copy)->ScreenArea().Center(), to));
    driver.Step();
  }
  EXPECT_FALSE(copy) << "Gone when it lands";
  // Its last frames draw it close to where it lands, a frame's move away at the most.
  EXPECT_LT(nearest, 0.08f * Vector2::Distance(from, to));
  EXPECT_EQ(Owned(server, "ada", "Sunflower"), 1);
}

}  // namespace
}  // namespace pelluna
