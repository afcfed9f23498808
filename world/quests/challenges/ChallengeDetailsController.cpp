/*
 * Fills a challenge's window and follows its quest until it closes. Initialize subscribes first,
 * then writes the header, requests the awards and shows the buttons for the quest's state.
 * Redeeming just closes the quest; the window reacts to the resulting event by sending a cancel
 * message upwards. Texts, awards and item names arrive through callbacks.
 */
#include "world/quests/challenges/ChallengeDetailsController.h"

#include "client/session/SessionManager.h"
#include "client/session/rules/RuledAsset.h"
#include "client/session/settings/ItemDescriptor.h"
#include "client/session/settings/quests/ChallengeSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/nodes/SingletonRegistry.h"
#include "client/shell/sound/MusicController.h"
#include "client/shell/utilities/TextUtilities.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/items/awards/AwardItemIcon.h"
#include "world/quests/challenges/ChallengeQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(ChallengeDetailsController);

void ChallengeDetailsController::Describe(Type<ChallengeDetailsController>& type) {
  using Self = ChallengeDetailsController;
  type.Field("chain", &Self::chain).Field("title", &Self::title).Field("subtitle", &Self::subtitle);
  type.Field("awardsContent", &Self::awardsContent).Field("redeemButton", &Self::redeemButton);
  type.Field("noRedeemButton", &Self::noRedeemButton).Field("timeOutText", &Self::timeOutText);
  type.Field("heirloomLink", &Self::heirloomLink).Field("npc", &Self::npc);
  // ShowRedeemState uses redeemButton without testing it, so the template has to supply it.
  type.Required("awardsContent", "redeemButton");
  type.Operation("RedeemAwards", &Self::RedeemAwards);
}

Weak<QuestController> ChallengeDetailsController::GetQuestController() const { return controller; }

void ChallengeDetailsController::Initialize(const Weak<QuestController>& questController, bool) {
  // With a controller of another type this stays empty and the window remains unfilled;
  // RedeemAwards and Unsubscribe test for that.
  controller = questController.As<ChallengeQuestController>();
  if (!controller) return;
  // Subscribed before ShowRedeemState runs below, because that may close an expired quest at once
  // and the window has to hear of it.
  controller->OnQuestClosed.Add(this, &ChallengeDetailsController::Controller_OnQuestClosed);
  controller->OnQuestCompleted.Add(this, &ChallengeDetailsController::Controller_OnQuestCompleted);

  const auto settings = controller->Settings();
  const std::pair<Weak<Label>, String> header[] = {
      {chain, settings->chain}, {title, settings->title}, {subtitle, settings->subtitle}};
  for (const auto& [label, text] : header) {
    // An empty setting leaves the text that the template already has.
    if (!label || text.IsEmpty()) continue;
    TextUtilities::SubstituteKeywords(GetSessionContext(), text, nullptr, {this, [label](const String& shown) {
                                                                             // The label is captured weakly and tested again, as
                                                                             // it may be gone when the text is ready.
                                                                             if (label) label->SetText(shown);
                                                                           }});
  }

  controller->GetAwards().Done(this, &ChallengeDetailsController::InstantiateAwards);
  ShowRedeemState(true);
  if (const auto music = SingletonRegistry::Lookup<MusicController>()) music->PlayOneShotSound(kOpenSound);

  const auto quest = controller->GetQuest();
  if (npc && quest->assetMap.Contains(AssetKinds::kBundledPicture))
    DownloadManager::LoadAssetGroupIconAsRawImage(quest->assetMap.At(AssetKinds::kBundledPicture), npc, "Npc", true);
}

void ChallengeDetailsController::ShowRedeemState(bool tellWhenExpired) {
  const bool completed = controller->IsCompleted();
  const bool aborted = controller->IsAborted();
  // An aborted quest can be redeemed as well as a completed one, and differs by also showing the
  // time-out text.
  redeemButton->SetActive(completed || aborted);
  if (timeOutText) timeOutText->SetActive(aborted);
  if (noRedeemButton) {
    // A window that has this button shows a failed quest through it. One without it shows a
    // message and closes the quest, but only on opening, when tellWhenExpired is true.
    noRedeemButton->SetActive(controller->IsFailed());
  } else if (tellWhenExpired && controller->IsFailed()) {
    SystemMessageManager::DoSystemMessage("Challenge", "This challenge has expired!", "Okay");
    controller->CloseQuest();
  }
}

void ChallengeDetailsController::InstantiateAwards(List<Ref<RuledAsset>> awards) {
  // Clears the collection before the new icons are added to it under their award ids.
  ClearObjectCollection();
  const auto iconTemplate = Resources::Load<Template>(kAwardTemplate);
  if (!iconTemplate) return;
  for (const auto& award : awards) InstantiateAward(award, iconTemplate);
}

void ChallengeDetailsController::InstantiateAward(const Ref<RuledAsset>& award, const Ref<Template>& iconTemplate) {
  // A null award is skipped and the rest of the list still gets icons.
  if (!award || !awardsContent) return;
  const Weak<SceneObject> icon = pelluna::Instantiate(iconTemplate, awardsContent);
  AddObject(award->oid, icon);
  const auto view = icon->GetComponent<AwardItemIcon>();
  if (view) view->SetData(award);

  const auto info = GetSession() ? GetSession()->PlayerInfoTO() : nullptr;
  // One award with this attribute is enough to show the link, provided the player has an heirloom
  // account. Nothing here hides it again.
  if (heirloomLink && info && info->hasHeirloomAccount && award->ruleAttributes.Contains("AwardToHeirloom"))
    heirloomLink->SetActive(true);

  // An icon without the view stays in the window, and just its name is left out.
  if (!view) return;
  const Weak<AwardItemIcon> named = view;
  // A descriptor takes precedence over the item's own name, which is used just when the award has
  // no json asset. If the descriptor arrives null, the name is left as it was.
  if (award->json) {
    DownloadManager::LoadAsset<ItemDescriptor>(award->json).Done(this, [named](const Ref<ItemDescriptor>& descriptor) {
      if (named && descriptor) named->SetCopy(descriptor->ItemName);
    });
  } else if (award->item && !award->item->name.IsEmpty()) {
    view->SetCopy(award->item->name);
  }
}

void ChallengeDetailsController::RedeemAwards() {
  // The window is not closed here; that follows when the controller reports the quest closed.
  if (controller) controller->CloseQuest();
}

void ChallengeDetailsController::Controller_OnQuestCompleted(Ref<PlxPlayerQuest>) {
  controller->OnQuestCompleted.Remove(this, &ChallengeDetailsController::Controller_OnQuestCompleted);
  // The window was opened while the quest was still running, so the redeem button is brought up to
  // date, without the expiry message.
  ShowRedeemState(false);
}

void ChallengeDetailsController::Controller_OnQuestClosed(AwardList, Ref<PlxPlayerQuest>) {
  // The handler takes itself off first, so a further close event cannot send the message twice.
  controller->OnQuestClosed.Remove(this, &ChallengeDetailsController::Controller_OnQuestClosed);
  // The window does not destroy itself but leaves its closing to whatever handles this message
  // above it.
  Object()->SendUp("OnCancel");
}

void ChallengeDetailsController::Unsubscribe() {
  // Initialize may have found no fitting controller, or may not have run at all.
  if (!controller) return;
  controller->OnQuestClosed.Remove(this, &ChallengeDetailsController::Controller_OnQuestClosed);
  controller->OnQuestCompleted.Remove(this, &ChallengeDetailsController::Controller_OnQuestCompleted);
}

void ChallengeDetailsController::OnDestroy() {
  // The controller can outlive the window, so the handlers come off before the base class finishes
  // the teardown.
  Unsubscribe();
  NodeController::OnDestroy();
}

}  // namespace pelluna
