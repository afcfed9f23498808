/*
 * Links a reminder quest's pop-in to its panel, and the panel to the quest's destinations. The
 * pop-in clicks itself on start, sends the claim and hands its quest to the view inside the panel
 * that the base class makes. A click in the panel then adds the destinations, cancels the dialog
 * and records the click.
 */
#include "world/quests/mail/PlayerMessageReminder.h"

#include "client/account/guidance/DestinationController.h"
#include "client/session/AnalyticsUtility.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "protocol/model/quests/PlxQuest.h"
#include "world/quests/framework/QuestController.h"
#include "world/quests/framework/QuestKind.h"

namespace pelluna {

PELLUNA_COMPONENT(PlayerMessageReminderQuestController);
PELLUNA_COMPONENT(PlayerMessageEvent);
PELLUNA_COMPONENT(PlayerMessageReminder);

const QuestKind<PlayerMessageReminderQuestController> kPlayerMessageReminderKind({"PlayerMessageReminder"});

void PlayerMessageEvent::Start() {
  GuestAccountEvent::Start();
  OnClick();
}

Promise<Weak<SceneObject>> PlayerMessageEvent::InstantiateOffer() {
  // Kept in a local, as the wait below may outlast this pop-in and its fields.
  const Weak<QuestController> quest = questController;
  // Sent before the panel loads, so the claim goes out even if no panel comes.
  if (quest) quest->SendEvent(kClaimEvent, {}, {}, 1, false);
  const Weak<SceneObject> panel = co_await GuestAccountEvent::InstantiateOffer();
  if (const auto view = panel ? panel->FindInChildren<IQuestView>(Inactive::Include) : nullptr; view && quest)
    view->Initialize(quest, false);
  co_return panel;
}

void PlayerMessageReminder::Describe(Type<PlayerMessageReminder>& type) {
  type.Operation("OnClick", &PlayerMessageReminder::OnClick);
}

void PlayerMessageReminder::OnClick() {
  // Each step checks its own needs: without a quest, the walk and the analytics are left out but
  // the dialog still closes.
  const auto settings = controller ? controller->GetQuestSettings() : nullptr;
  if (settings && settings->destinations) DestinationController::AddNewDestination(settings->destinations, false);
  if (const auto dialog = GetComponent<OkCancelUIScript>()) dialog->OnCancel();
  if (controller) AnalyticsUtility::OnClick(RulePropertyParser::GetHierarchy(controller->GetQuest()), "Go");
}

}  // namespace pelluna
