// Awards that wait in the message centre until they are claimed.

#include <gtest/gtest.h>

#include "client/services/social/MessageServices.h"
#include "client/session/SessionContext.h"
#include "client/shell/dialogs/GUIDialogController.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/messages/commands/quests/PlxAddEventSvc.h"
#include "protocol/messages/commands/quests/PlxCloseQuestSvc.h"
#include "tests/client/online/OnlineFixture.h"
#include "world/items/awards/AwardController.h"
#include "world/quests/lists/PlayerQuestListController.h"
#include "world/quests/mail/MailboxAwardQuestController.h"
#include "world/social/inbox/MailboxAward.h"
#include "world/social/inbox/MessageCenterController.h"

namespace pelluna {

// Plays quests whose awards wait as inbox entries, and checks that the inbox, the server's counts
// and the award windows agree. Take builds a list whose object name selects the quests and hands
// back the quest once it is started. A test then redeems through that quest or through its inbox
// entry, and waits on the server's state before it looks at the client's. The inbox service and
// the sandbox server are shared by all steps of a test, so counts are compared with a value read
// beforehand.
class MailList : public PlayerQuestListController {
 public:
  String ResourcePath() const override { return "Placeholders/Helpers/Collection"; }
  String Hierarchy() const override { return Object()->Name(); }
  PlxOID ParentId() const override { return nullptr; }
  PlxOID ParentInstanceId() const override { return nullptr; }
};

PELLUNA_COMPONENT(MailList);

namespace {

sandbox::Settings MailWorld() {
  auto settings = sandbox::SmallWorld();
  settings.worldFolders.push_back("tests/world/quests/world");
  return settings;
}

class MailboxAwards : public OnlineFixture {
 protected:
  MailboxAwards() : OnlineFixture(MailWorld()) {}

  Weak<MailboxAwardQuestController> Take(const char* hierarchy) {
    const auto list = SceneObject::Create(hierarchy)->AddComponent<MailList>();
    // The quest is looked up afresh on each poll, because the list creates it some time after the
    // component is added.
    const auto started = [&] {
      const auto quest = list->FindInChildren<MailboxAwardQuestController>();
      return quest && quest->IsStarted();
    };
    driver.WaitUntil(started, "the quest under way");
    // The extra time lets work that follows the start finish, so that a test expecting no entry
    // does not simply look too early.
    driver.Advance(0.5f);
    return list->FindInChildren<MailboxAwardQuestController>();
  }
  // Called repeatedly within a test, which relies on AddService handing back the same service each
  // time.
  Ref<MessageServices> Inbox() { return root->AddService<MessageServices>(); }
  int Calls(int type) const { return server.CallCount(ServiceClass::UserServer, type); }
};

TEST_F(MailboxAwards, TwoAwardItemsPostOneEntryWhichClaimsOneAtATime) {
  const auto parcel = Take("Parcel");
  EXPECT_EQ(Inbox()->GetMessageCount(), 0);
  Await(parcel->AddQuestItem(IdOf(server, "items", "MailboxAward"), 2));
  driver.WaitUntil([&] { return Inbox()->GetMessageCount() == 1; }, "the entry");
  // The entry is filed under the quest's instance, not under an award, which is why two awards
  // make one entry.
  const PlxOID key = parcel->GetInstanceId();
  EXPECT_TRUE(Inbox()->GetMessages().Contains(key));
  EXPECT_EQ(Inbox()->GetMessages().Get(key)->action, MessageServices::Action::MAILBOX_AWARD);

  const int chairs = Owned(server, "ada", "Chair");
  parcel->Redeem();
  driver.WaitUntil([&] { return Owned(server, "ada", "Chair") == chairs + 1; }, "the claimed award");
  driver.Advance(0.5f);
  EXPECT_FALSE(FindAllInScene<AwardController>(Inactive::Include).empty());
  // Two were added and one claimed, so 2 - 1 = 1 is left on the server.
  EXPECT_EQ(Await(parcel->GetPlayerQuestRuleCount("MailboxAward", false)), 1);

  // Once the window has been seen the entry goes, and comes back for the award that still waits.
  parcel->OnAwardViewed();
  // Checked before any time passes: the entry returns for the second award, and advancing first
  // could miss the gap.
  EXPECT_FALSE(Inbox()->GetMessages().Contains(key));
  driver.WaitUntil([&] { return Inbox()->GetMessages().Contains(key); }, "the next entry");
}

TEST_F(MailboxAwards, WithoutAnAwardItemRedeemingClosesTheQuest) {
  const auto parcel = Take("Empty Parcel");
  // Both counts are read after the quest has started, so calls made on the way there do not
  // matter.
  const int events = Calls(PlxAddEventSvc::kType);
  const int closes = Calls(PlxCloseQuestSvc::kType);
  parcel->Redeem();
  // Once the close has arrived the redeeming has run its course, which gives the unchanged event
  // count below its meaning.
  driver.WaitUntil([&] { return Calls(PlxCloseQuestSvc::kType) == closes + 1; }, "the close");
  EXPECT_EQ(Calls(PlxAddEventSvc::kType), events);
  EXPECT_EQ(Inbox()->GetMessageCount(), 0);
}

// The awards that a new instance holds wait in the inbox: each Open claims one, its window lies over the inbox, and
// the entry goes once none is left, also for the client, which hears of each award used up.
TEST_F(MailboxAwards, TheInboxListsTheAwardsOfANewInstanceAndOpensThemOneAtATimeOverItself) {
  const auto parcel = Take("Full Parcel");
  driver.WaitUntil([&] { return Inbox()->GetMessageCount() == 1; }, "the entry");
  const auto dialogs = root->Object()->GetOrAddComponent<GUIDialogController>();
  SceneObject::Create("Canvas");
  dialogs->LoadDialog("UI/Controls/FriendCenter/MessageCenter");
  driver.WaitUntil([&] { return dialogs->CurrentDialog() && dialogs->CurrentDialog()->IsActive(); }, "the inbox");
  const auto centre = dialogs->CurrentDialog()->GetComponent<MessageCenterController>();
  const int chairs = Owned(server, "ada", "Chair");
  for (int claim = 1; claim <= 2; ++claim) {
    driver.WaitUntil([&] { return centre->GetObjectsCount() == 1; }, "the award's entry");
    const auto entry = centre->GetObject(parcel->GetInstanceId())->GetComponent<MailboxAward>();
    ASSERT_TRUE(entry);
    entry->OnClaim();
    // Counts up from the chairs held at the outset: chairs + 1 in the first pass, chairs + 2 in
    // the second.
    driver.WaitUntil([&] { return Owned(server, "ada", "Chair") == chairs + claim; }, "the claimed award");
    driver.WaitUntil([&] { return !FindAllInScene<AwardController>().empty(); }, "the award window");
    const auto window = FindAllInScene<AwardController>().front();
    // Climbs to the topmost ancestor; a window anywhere beneath the canvas would end at the canvas
    // itself.
    Weak<SceneObject> top = window->Object();
    while (top->Parent()) top = top->Parent();
    EXPECT_NE(top, SceneObject::Find("Canvas")) << "under the interface, the inbox would cover it";
    window->ClaimClicked();
    // The window needs time to go, since one left in the scene would satisfy the next pass's wait
    // at once.
    driver.Advance(1);
    if (claim == 1) EXPECT_TRUE(Inbox()->GetMessages().Contains(parcel->GetInstanceId())) << "the second still waits";
  }
  EXPECT_FALSE(Inbox()->GetMessages().Contains(parcel->GetInstanceId()));
  EXPECT_EQ(centre->GetObjectsCount(), 0);
}

}  // namespace
}  // namespace pelluna
