/*
 * Lets the player join the breeding party by tapping it or by its button, and opens the breeding
 * machine once the join succeeds. A tap joins as owner when two pets may breed and otherwise as
 * spectator, while the button always joins as spectator. Either way the colliders go off before
 * the request. They come back on when it fails, when OnExit is called or when the party is
 * destroyed. The buttons are moved under the screen's canvas, so this class must show and destroy
 * them itself.
 */
#include "world/pets/party/KindleGala.h"

#include "client/session/SessionManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/hud/GUIStackElement.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/controls/Button.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/pets/breeding/BreedingUiController.h"
#include "world/pets/breeding/ClickBreedingMachine.h"
#include "world/pets/mypets/PetList.h"

namespace pelluna {

PELLUNA_COMPONENT(KindleGala);

void KindleGala::Describe(Type<KindleGala>& type) {
  using Self = KindleGala;
  type.Field("buttonsContainer", &Self::buttonsContainer).Field("joinWithOwnerMenu", &Self::joinWithOwnerMenu);
  type.Field("breedingMachine", &Self::breedingMachine);
  type.Operation("OnClick", &Self::OnClick).Operation("SetButtonsActive", &Self::SetButtonsActive);
}

bool KindleGala::CheckValidAvatars(const List<Ref<PlxPlayerAvatar>>& pets) {
  int able = 0;
  for (const auto& pet : pets) {
    // Missing entries are skipped. One able pet is not enough; two or more are.
    if (pet && PetList::MayBreed(*pet)) ++able;
  }
  return able >= 2;
}

bool KindleGala::CheckValidAvatars() {
  const auto session = GetSession();
  // Without a session or a player the answer is no, so a tap then takes the spectator path.
  if (!session || !session->Player()) return false;
  return CheckValidAvatars(session->Player()->GetPlayerAvatarsImmediate());
}

void KindleGala::Initialize(const Weak<PlayerQuestListController>& list) {
  QueueDetailsController::Initialize(list);
  if (joinWithOwnerMenu) {
    if (const auto button = joinWithOwnerMenu->GetComponent<Button>()) button->SetInteractable(true);
  }
  // The buttons belong on the screen, not over the party in the world.
  if (buttonsContainer) {
    if (const auto canvas = SceneObject::Find("Canvas")) buttonsContainer->SetParent(canvas, Keep::Local);
  }
  const auto screen = BreedingUiController::Find();
  if (screen && screen->Object()->IsActive() && screen->CurrentState() != BreedingState::OnClose) {
    // A breeding is on screen: the buttons stay out of its way until it closes.
    if (buttonsContainer) {
      if (const auto element = buttonsContainer->GetComponent<GUIStackElement>()) element->Hide();
    }
    // OnExit cancels this call by the same name, so the two strings must stay equal.
    CallAfter(0.5f, "SetButtonsActive");
  } else {
    SetButtonsActive();
  }
}

void KindleGala::SetButtonsActive() {
  if (buttonsContainer) buttonsContainer->SetActive(true);
}

// Switches the party's own collider and the machine's together, so that neither is left tappable
// while the other is off.
void KindleGala::EnableColliders(bool enabled) {
  if (const auto own = GetComponent<BoxCollider>()) own->SetEnabled(enabled);
  if (breedingMachine) {
    if (const auto machine = breedingMachine->GetComponent<BoxCollider>()) machine->SetEnabled(enabled);
  }
}

void KindleGala::Open() {
  if (breedingMachine) breedingMachine->StartWithContext(this);
}

void KindleGala::OnPointerDown(const Ref<PointerEvent>&) {
  // Switched off before the request goes out, so that a second tap cannot start another join while
  // the first is pending.
  EnableColliders(false);
  if (CheckValidAvatars()) {
    StartAsOwner(false).Done(this, [this] { Open(); }).Fail(this, [this](const Reason&) { EnableColliders(true); });
    return;
  }
  // The notice does not hold up the join: the spectator request below is sent without waiting for
  // an answer.
  SystemMessageManager::DoSystemMessage("", "You need 2 pet kindles to Kindle. Joining the party as a spectator.",
                                        "Okay", SystemMessageManager::NEGATIVE_FEEBACK_BUTTON, {},
                                        SystemMessageManager::kDefaultSkin, SystemMessageManager::kNoticeTemplate,
                                        "Cancel");
  // Success leaves the colliders off while the machine is in use; only a failure restores them
  // here.
  StartAsSpectator().Done(this, [this] { Open(); }).Fail(this, [this](const Reason&) { EnableColliders(true); });
}

void KindleGala::OnClick() {
  EnableColliders(false);
  StartAsSpectator().Done(this, [this] { Open(); }).Fail(this, [this](const Reason&) { EnableColliders(true); });
  if (buttonsContainer && buttonsContainer->ChildCount() > 0) {
    if (const auto first = buttonsContainer->Child(0)->GetComponent<Button>()) {
      first->SetInteractable(false);
      // The button rests for two seconds whether the join succeeds or fails. It may be destroyed
      // in that time, so it is checked before it is enabled.
      CallAfter(2, [first] {
        if (first) first->SetInteractable(true);
      });
    }
  }
}

void KindleGala::OnExit() {
  EnableColliders(true);
  // The buttons are shown right away, so a delayed call still waiting from Initialize is dropped.
  CancelCall("SetButtonsActive");
  SetButtonsActive();
}

void KindleGala::OnDestroy() {
  QueueDetailsController::OnDestroy();
  // Under the canvas the buttons would outlive the party.
  if (buttonsContainer) Destroy(buttonsContainer);
  // The machine is a separate object that may outlast the party, and its collider must not stay
  // off.
  EnableColliders(true);
}

}  // namespace pelluna
