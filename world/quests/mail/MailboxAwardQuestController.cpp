/*
 * Keeps an entry in the message centre for a quest that holds awards. Start and the item events
 * post it under the player quest's id, and Redeem sends the claim or closes the quest. The awards
 * that come back open a window; once it is done, the entry is removed and the items are read
 * again. spawnAward carries the item to claim from those reads and events to Redeem.
 */
#include "world/quests/mail/MailboxAwardQuestController.h"

#include "client/services/social/MessageServices.h"
#include "client/session/SessionContext.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/items/awards/AwardController.h"
#include "world/quests/framework/QuestKind.h"

namespace pelluna {
namespace {

Ref<MessageServices> Inbox() {
  const auto context = BaseController::GetSessionContext();
  // Without a session there is no inbox, and the callers then skip their step.
  return context ? context->AddService<MessageServices>() : nullptr;
}

bool IsAwardItem(const Ref<PlxPlayerQuestObject>& item) {
  return item && item->item && item->item->name == MailboxAwardQuestController::kAwardItem;
}

}  // namespace

PELLUNA_COMPONENT(MailboxAwardQuestController);

const QuestKind<MailboxAwardQuestController> kMailboxAwardKind({"MailboxAward"});

void MailboxAwardQuestController::Start() {
  QuestController::Start();
  // Covers a quest that is already complete at the start; this posts even when no award item is
  // held.
  if (IsCompleted()) QuestController_OnQuestCompleted(playerQuest);
  Refresh();
  OnQuestClosed.Add(this, &MailboxAwardQuestController::OnClosed);
  OnItemsAwarded.Add(this, &MailboxAwardQuestController::OnAwarded);
  OnQuestItemAdded.Add(this, &MailboxAwardQuestController::OnItem);
  OnQuestItemUpdated.Add(this, &MailboxAwardQuestController::OnItem);
}

void MailboxAwardQuestController::OnDestroy() {
  QuestController::OnDestroy();
  OnQuestClosed.Remove(this, &MailboxAwardQuestController::OnClosed);
  OnItemsAwarded.Remove(this, &MailboxAwardQuestController::OnAwarded);
  OnQuestItemAdded.Remove(this, &MailboxAwardQuestController::OnItem);
  OnQuestItemUpdated.Remove(this, &MailboxAwardQuestController::OnItem);
}

void MailboxAwardQuestController::Post(PlxOID key) {
  if (const auto inbox = Inbox()) inbox->AddMessage(key, MessageServices::Action::MAILBOX_AWARD, this);
}

Promise<> MailboxAwardQuestController::Refresh() {
  if (!playerQuest) co_return;
  const Weak<MailboxAwardQuestController> self = this;
  const auto items = co_await GetQuestItems();
  // This object or its quest may have gone during the wait, so both are checked before members are
  // used.
  if (!self || !playerQuest) co_return;
  for (const auto& item : items) {
    // With award items of quantity 0, 2 and 1, the first is skipped, and the third ends up in
    // spawnAward because it overwrites the second.
    if (!IsAwardItem(item) || item->quantity <= 0) continue;
    spawnAward = item;
    // The inbox takes a key once, so a second award item posts nothing more.
    Post(playerQuest->oid);
  }
}

void MailboxAwardQuestController::OnItem(Ref<PlxPlayerQuestObject> item, int) {
  if (IsAwardItem(item)) spawnAward = item;
  // Tests the remembered award, not the item that came, so a change to another item posts too
  // while an award waits.
  if (spawnAward && spawnAward->quantity > 0) Post(playerQuest->oid);
}

void MailboxAwardQuestController::QuestController_OnQuestCompleted(Ref<PlxPlayerQuest> finished) {
  if (finished) Post(finished->oid);
}

void MailboxAwardQuestController::Redeem() {
  if (!spawnAward) {
    CloseQuest();
    return;
  }
  SendEvent(kClaimEvent, spawnAward->objectId, {}, 1, false);
}

void MailboxAwardQuestController::OnAwarded(AwardList awards) {
  // Once the quest is closed, the awards are left to the OnQuestClosed event, so that they do not
  // open two windows.
  if (!IsClosed()) OnClosed(awards, playerQuest);
}

void MailboxAwardQuestController::OnClosed(AwardList awards, Ref<PlxPlayerQuest>) {
  const auto window = awards && !awards.IsEmpty()
                          ? AwardController::Instantiate(awards, AwardController::AwardDisplayType::Default,
                                                         GetInstanceId(), {}, {}, false)
                          : nullptr;
  // With no awards or no window, the award counts as viewed at once, so the entry does not wait
  // for a callback that would not come.
  if (!window) return OnAwardViewed();
  window->RegisterCallback({this, &MailboxAwardQuestController::OnAwardViewed});
}

void MailboxAwardQuestController::OnAwardViewed() {
  // The old entry has to go before Refresh posts, because the inbox would not take the same key
  // again.
  if (const auto inbox = Inbox(); inbox && playerQuest) inbox->RemoveMessage(playerQuest->oid);
  Refresh();
}

}  // namespace pelluna
