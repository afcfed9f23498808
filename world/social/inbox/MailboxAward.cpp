/*
 * Shows a quest's award with its picture and description, and redeems it through the quest's
 * controller on a claim. The picture and the description come from separate assets of the quest,
 * so either can be missing without holding back the other.
 */
#include "world/social/inbox/MailboxAward.h"

#include "client/session/settings/quests/QuestSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/AssetKinds.h"
#include "world/quests/mail/MailboxAwardQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(MailboxAward);

void MailboxAward::Describe(Type<MailboxAward>& type) {
  type.Field("textField", &MailboxAward::textField).Field("icon", &MailboxAward::icon);
  type.Operation("OnClaim", &MailboxAward::OnClaim);
}

void MailboxAward::SetData(const Weak<MailboxAwardQuestController>& award) {
  controller = award;
  const auto quest = award ? award->GetQuest() : nullptr;
  if (!quest) return;
  if (const auto picture = DownloadManager::FirstAsset(quest, AssetKinds::kPng)) SetImage(picture);
  const auto settings = DownloadManager::FirstAsset(quest, AssetKinds::kJson);
  // Without settings the label keeps the text of its template.
  if (!settings) return;
  // The settings load later, when the entry may already have left the inbox.
  const Weak<MailboxAward> self = this;
  DownloadManager::LoadAsset<QuestSettings>(settings).Done(this, [self](const Ref<QuestSettings>& loaded) {
    if (self && self->textField && loaded) self->textField->SetText(loaded->description);
  });
}

void MailboxAward::SetImage(const Ref<PlxAsset>& asset) {
  if (icon) DownloadManager::LoadRawImage(asset, icon);
}

void MailboxAward::OnClaim() {
  // The controller is held weakly, so a claim after the quest has gone does nothing.
  if (controller) controller->Redeem();
}

}  // namespace pelluna
