/*
 * Offers a group game and takes the player into it. A click zooms in, and OnZoomInReached then
 * explains why nobody can join, asks, or joins at once through OnOK, Accept and, when accepting
 * fails, Retry. Two flags set from outside decide which answer a visit gets, while ShowOffer and
 * Redraw switch the button and the clickable object. The offer is hidden from Initialize until a
 * flag changes, and after joining until the quest closes or the player leaves it.
 */
#include "world/social/groups/LFGQuestAvailable.h"

#include "client/session/SessionManager.h"
#include "client/session/settings/quests/QuestSettings.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/homes/clicks/CameraSwingInteractiveObject.h"
#include "world/quests/groups/MultiplayerQuestController.h"
#include "world/quests/inworld/QuestTemplatePath.h"

namespace pelluna {
namespace {

using Self = LFGQuestAvailable;
constexpr int kTwoButtons = 2;

// Callers test the result for null, so they subscribe to players leaving only where the controller
// is a multiplayer one.
Weak<MultiplayerQuestController> Shared(const Weak<QuestController>& controller) {
  return controller ? controller.As<MultiplayerQuestController>() : nullptr;
}

}  // namespace

PELLUNA_COMPONENT(LFGQuestAvailable);

void LFGQuestAvailable::Describe(Type<LFGQuestAvailable>& type) {
  type.Field("button", &Self::button).Field("requiresOwneship", &Self::requiresOwneship);
  type.Operation("OnOK", &Self::OnOK);
}

String LFGQuestAvailable::JoinTemplateOf(const String& joinUI) {
  if (QuestTemplatePath::Load(joinUI.View())) return joinUI;
  return kJoinTemplate;
}

void LFGQuestAvailable::Initialize(const Weak<QuestController>& quest, bool isNew) {
  NPCQuestAvailable::Initialize(quest, isNew);
  // The base class comes first, because both subscriptions go through the controller field rather
  // than the parameter.
  if (const auto shared = Shared(controller)) shared->OnPlayerLeft.Add(this, &Self::OnSomebodyLeft);
  if (controller) controller->OnQuestClosed.Add(this, &Self::OnClosed);
  // Not to be visited while the instance is being set up.
  ShowOffer(false);
}

void LFGQuestAvailable::OnDestroy() {
  // Undoes the subscriptions of Initialize before the base class is torn down. A controller that
  // is already gone needs no removal.
  if (const auto shared = Shared(controller)) shared->OnPlayerLeft.Remove(this, &Self::OnSomebodyLeft);
  if (controller) controller->OnQuestClosed.Remove(this, &Self::OnClosed);
  NPCQuestAvailable::OnDestroy();
}

void LFGQuestAvailable::ShowOffer(bool shown) {
  if (button) button->Object()->SetActive(shown);
  if (interactiveObject) interactiveObject->SetEnabled(shown);
}

bool LFGQuestAvailable::Clickable() const { return interactiveObject && interactiveObject->IsEnabled(); }

void LFGQuestAvailable::OnClosed(List<Ref<PlxQuestAwardElement>>, Ref<PlxPlayerQuest>) { ShowOffer(true); }

// Another player's leaving changes nothing; only the signed-in player's own leaving brings the
// offer back.
void LFGQuestAvailable::OnSomebodyLeft(PlxOID player) {
  const auto session = GetSession();
  if (session && session->Player() && session->Player()->oid == player) ShowOffer(true);
}

void LFGQuestAvailable::TooLateToJoin(bool active) {
  // The flag starts out true, so a first call with true changes nothing and the offer stays
  // hidden, while a first call with false redraws and shows it.
  if (tooLateTojoin == active) return;
  tooLateTojoin = active;
  Redraw();
}

void LFGQuestAvailable::LimitedPlay(bool active) {
  if (limitedPlays == active) return;
  limitedPlays = active;
  Redraw();
}

void LFGQuestAvailable::Redraw() {
  if (button) button->Object()->SetActive(!tooLateTojoin && !limitedPlays);
  // Also when it takes nobody, so that a visit can say why.
  if (interactiveObject) interactiveObject->SetEnabled(true);
}

void LFGQuestAvailable::OnClick() {
  // The interactive object's enabled state is the gate: after ShowOffer(false) a click does
  // nothing.
  if (Clickable()) NPCQuestAvailable::OnClick();
}

void LFGQuestAvailable::OnZoomInReached(bool reached) {
  if (!reached || !controller) return;
  // Both answers of the dialog end the visit, so the flag is ignored.
  const auto cancel = [this](bool) { EndInteraction(); };
  // Tested before the late check, so a player to whom both apply is told about the limited plays.
  if (limitedPlays) {
    SystemMessageManager::DoSystemMessage(
        "Limited plays", "Each player can only play once this event. Watch for more chances to play!", "Cancel",
        kTwoButtons, {this, cancel}, "SystemMessageDefault", "UI/Controls/SystemMessage", "Cancel");
    return;
  }
  if (tooLateTojoin) {
    SystemMessageManager::DoSystemMessage(
        "Too late", "This event is no longer adding more players. Watch this area for future events.", "Cancel",
        kTwoButtons, {this, cancel}, "SystemMessageDefault", "UI/Controls/SystemMessage", "Cancel");
    return;
  }
  const auto settings = controller->GetQuestSettings();
  // A quest that names no dialog joins without a question.
  if (!settings || settings->joinUI.IsEmpty()) {
    OnOK(true);
    return;
  }
  SystemMessageManager::DoSystemMessage("Group game", "Would you like to join?", "Play Now", kTwoButtons,
                                        {this, &Self::OnOK}, "SystemMessageDefault", JoinTemplateOf(settings->joinUI),
                                        "Cancel");
}

void LFGQuestAvailable::OnOK(bool ok) { Accept(ok, false); }

Promise<> LFGQuestAvailable::Accept(bool ok, bool asOwner) {
  if (!ok || !controller) {
    EndInteraction();
    co_return;
  }
  // The offer may be destroyed while the server answers, so it is tested before its members are
  // touched again.
  const Weak<LFGQuestAvailable> self = this;
  const bool accepted = co_await controller->AcceptQuest(asOwner).Succeeds();
  if (!self) co_return;
  if (accepted) {
    EndInteraction();
    ShowOffer(false);
    UpdateIcon();
    co_return;
  }
  co_await Retry(asOwner);
}

// Accept and Retry call each other until one attempt succeeds or the count runs out. With retries
// at 0, 1 and 2 the instance is replaced and accepted again; at 3 it gives up, which makes four
// attempts at most. The count is not reset, so a later failure on the same offer gives up at once.
Promise<> LFGQuestAvailable::Retry(bool asOwner) {
  // Three replacements are allowed; the attempt after them gives up.
  if (retries++ >= cRetryCount || !controller) {
    OnOK(false);
    co_return;
  }
  const Weak<LFGQuestAvailable> self = this;
  const bool replaced = co_await controller->RestartInstance({}, requiresOwneship, 0).Succeeds();
  if (!self) co_return;
  if (!replaced) {
    // Answering no ends the visit by the same path as a refused dialog.
    OnOK(false);
    co_return;
  }
  co_await Accept(true, asOwner);
}

}  // namespace pelluna
