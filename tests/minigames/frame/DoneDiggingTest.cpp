// Settling a dig against a real sandbox: the slag traded in a piece a claim, a single gem claimed by itself, a choice
// between gems, and a dig that found only slag.

#include <gtest/gtest.h>

#include "client/services/items/DockServices.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "core/system/Files.h"
#include "engine/app/Application.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/frame/mining/DoneDiggingUIMapper.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/quests/Journal.h"
#include "tests/client/online/OnlineFixture.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"
#include "world/quests/framework/QuestController.h"
#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

/// The quests of one hierarchy, named by the list's object.
class DigList : public PlayerQuestListController {
 public:
  String ResourcePath() const override { return "Placeholders/Helpers/Collection"; }
  // The object's name picks the hierarchy, so creating an object called "Dig" is all it takes to
  // list the dig's quests. With no parent ids the list starts at the top.
  String Hierarchy() const override { return Object()->Name(); }
  PlxOID ParentId() const override { return nullptr; }
  PlxOID ParentInstanceId() const override { return nullptr; }

  // Empty until the list has finished, then whether it succeeded. Waiting for a value and not for
  // true ends the wait on a failure too, which the fixture's assertion on the quest then catches.
  std::optional<bool> built;

 private:
  void FinalizeInitialization(bool success) override { built = success; }
};

PELLUNA_COMPONENT(DigList);

namespace {

// The small world with the dig's own quests and items laid over it. The delivered folder points at
// the built content.
sandbox::Settings DigWorld() {
  auto settings = sandbox::SmallWorld();
  settings.worldFolders.push_back("tests/minigames/frame/dig");
  settings.deliveredFolder = Files::Join(ApplicationOptions::BuiltContentFolder(), "delivered");
  return settings;
}

class DoneDigging : public OnlineFixture {
 protected:
  DoneDigging() : OnlineFixture(DigWorld()) {}

  void SetUp() override {
    OnlineFixture::SetUp();
    Spawn<DownloadManager>("Downloads");
    // The download manager and the dock's services are in place before the list is created, so
    // that whatever it builds can find them from the start.
    root->AddService<DockServices>();
    const auto list = SceneObject::Create("Dig")->AddComponent<DigList>();
    driver.WaitUntil([&] { return list->built.has_value(); }, "the list");
    // The list being built does not yet mean that its quest has started. This short advance gives
    // the controller its first frames, which the assertion below relies on.
    driver.Advance(0.1f);
    dig = list->FindInChildren<QuestController>();
    ASSERT_TRUE(dig && dig->IsStarted());
  }

  PlxOID Id(const char* name) { return sandbox::IdOf(server, "items", name); }
  // Waits for each add to be answered, so the server holds the find before the test goes on.
  void Find(const char* item, int count = 1) { Await(dig->AddQuestItem(Id(item), count)); }

  // Settling begins with Initialize, so everything the dig is to hold must be found before this is
  // called. The panel is kept in a member because Shown and Text look things up in it.
  Weak<DoneDiggingUIMapper> Open() {
    const auto made = LoadControl::Instantiate("UI/Controls/Quests/DoneDigging", false);
    panel = made->GetComponent<DoneDiggingUIMapper>();
    panel->Initialize(dig, false);
    return panel;
  }

  sandbox::Journal& Journal() { return server.Saved().Of<sandbox::Journal>(sandbox::FindPlayer(server, "ada")); }
  // Looks up this very play of the quest by its instance id, on the server's side, so a claim
  // shows here only once the sandbox has carried it out.
  int DigHolds(const char* item) { return Journal().Find(dig->GetPlayerQuest()->oid)->Quantity(Id(item)); }
  int OfferHolds(const char* item) {
    // The offer has no entry until something has been claimed for it, which counts as holding 0.
    const auto offer = Journal().OfQuest(sandbox::IdOf(server, "quests", "Gem Offer"));
    return offer ? offer->Quantity(Id(item)) : 0;
  }
  // Tells the part's own flag and nothing of its parents. A slot can count as shown inside a
  // hidden "Select", so that one has to be checked first.
  bool Shown(const char* part) const { return panel->Object()->FindChild(part)->IsActiveSelf(); }
  std::string Text(const char* path) const {
    return std::string(panel->Object()->FindChild(path)->GetComponent<Label>()->Text().View());
  }

  TestContent content;
  Weak<QuestController> dig;
  Weak<DoneDiggingUIMapper> panel;
};

TEST_F(DoneDigging, TheSlagIsTradedInAndTheOneGemClaimedByItselfForMirabel) {
  Find("Topaz", 3);
  Find("Slag", 2);
  Open();
  driver.WaitUntil([&] { return DigHolds("Slag") == 0; }, "the slag traded in");
  EXPECT_EQ(DigHolds("Topaz"), 3) << "the gem waits two seconds";
  EXPECT_FALSE(Shown("Return"));
  // Half a second past the delay, so that the claim has gone out. The wait after it covers the
  // answer.
  driver.Advance(DoneDiggingUIMapper::kAutoClaimDelay + 0.5f);
  driver.WaitUntil([&] { return Shown("Return"); }, "the way back to Mirabel");
  EXPECT_EQ(DigHolds("Topaz"), 0);
  EXPECT_EQ(OfferHolds("Topaz"), 3) << "all three go to her offer";
  EXPECT_FALSE(Shown("Select"));
  EXPECT_FALSE(Shown("Come Back"));
}

TEST_F(DoneDigging, TwoKindsOfGemAreOfferedToChooseFromAndTheChoiceIsClaimed) {
  Find("Topaz");
  Find("Sapphire", 2);
  Open();
  // The two advances straddle the delay: half a second short of it the choice must still be
  // hidden, and half a second past it the choice must be there.
  driver.Advance(DoneDiggingUIMapper::kSelectionDelay - 0.5f);
  EXPECT_FALSE(Shown("Select"));
  driver.Advance(1);
  ASSERT_TRUE(Shown("Select"));
  // The 2 counts the topazes in ada's own stock and not the one found in this dig. It is fetched
  // after the slots appear, hence the wait.
  driver.WaitUntil([&] { return Text("Select/Panel/Body/Gems/Slot1/Held") == "2"; }, "the topazes ada holds");
  EXPECT_EQ(Text("Select/Panel/Body/Gems/Slot2/Held"), "0") << "she has no sapphire";
  EXPECT_TRUE(Shown("Select/Panel/Body/Gems/Slot2"));
  EXPECT_FALSE(Shown("Select/Panel/Body/Gems/Slot3")) << "a third slot with no gem stays as it was";
  panel->Object()->FindChild("Select/Panel/Body/Gems/Slot2")->GetComponent<Button>()->Click();
  driver.WaitUntil([&] { return Shown("Return"); }, "the way back to Mirabel");
  EXPECT_FALSE(Shown("Select"));
  EXPECT_EQ(OfferHolds("Sapphire"), 2);
  EXPECT_EQ(DigHolds("Topaz"), 1) << "the other gem stays in the dig";
}

TEST_F(DoneDigging, ADigOfNothingButSlagAsksThePlayerToComeBack) {
  Find("Slag", 3);
  Open();
  driver.WaitUntil([&] { return DigHolds("Slag") == 0; }, "the slag traded in");
  // The delay is measured from the moment the slag is gone, not from the opening of the panel, so
  // the wait for the trade has to come first.
  driver.Advance(DoneDiggingUIMapper::kComeBackDelay - 0.5f);
  EXPECT_FALSE(Shown("Come Back"));
  driver.Advance(1);
  EXPECT_TRUE(Shown("Come Back"));
  EXPECT_FALSE(Shown("Return"));
}

TEST_F(DoneDigging, NothingFoundSendsThePlayerBackAtOnce) {
  Open();
  driver.Advance(0.5f);
  EXPECT_TRUE(Shown("Return"));
  // Claiming more than the dig holds is refused.
  const auto refused = dig->SendEvent(DoneDiggingUIMapper::kClaimEvent, Id("Slag"), {}, 1, false, {});
  // A promise that is still pending is not rejected either, so the answer must be in before it is
  // judged.
  driver.WaitUntil([&] { return !refused.IsPending(); }, "the answer");
  EXPECT_TRUE(refused.IsRejected());
}

}  // namespace
}  // namespace pelluna
