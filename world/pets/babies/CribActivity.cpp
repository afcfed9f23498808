/*
 * Runs the care screen of one crib, working through the loader that opened it. Initialize wires
 * the cancel callback and starts the quest list; when the list reports success, the care detail
 * gets the baby's controller and from then on switches the dress button as activities start and
 * stop. Dressing is a detour: DressCrib hides both panels and swaps the camera's culling mask, and
 * DressYourPetController_OnDestroy undoes this. The baby is looked up through the loader at each
 * use, so its absence is checked each time.
 */
#include "world/pets/babies/CribActivity.h"

#include "client/session/SessionManager.h"
#include "client/shell/camera/CameraModeController.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/Button.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/outfits/DressYourPetController.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/pets/babies/CribActivityLoader.h"
#include "world/pets/crib/CribActivityDetail.h"
#include "world/pets/crib/CribActivityQuestList.h"

namespace pelluna {
namespace {

constexpr int kDressingCullingMask = 260919;

// Does nothing without a session or when the player has no controller; an empty status clears the
// one set before.
void SetMyBusyStatus(const String& status) {
  const auto session = BaseController::GetSession();
  const auto me = session ? PlayerInstancesController::GetPlayerController(session->Player()->oid) : nullptr;
  if (me) me->SetBusyStatus(status);
}

bool AtHome() {
  const auto session = BaseController::GetSession();
  return session && session->IAmHome();
}

}  // namespace

PELLUNA_COMPONENT(CribActivity);

void CribActivity::Describe(Type<CribActivity>& type) {
  type.Field("cribActivityRootPanel", &Self::cribActivityRootPanel)
      .Field("cribActivityButtonsPanel", &Self::cribActivityButtonsPanel)
      .Field("dressButton", &Self::dressButton)
      .Field("busyText", &Self::busyText)
      .Field("dress", &Self::dress);
  type.Operation("DressCrib", &Self::DressCrib);
}

Weak<CribActivityQuestList> CribActivity::QuestList() const {
  return cribActivityRootPanel ? cribActivityRootPanel->GetComponent<CribActivityQuestList>() : nullptr;
}

// Each link may be missing, and the result is then null; the cast also gives null when the parent
// is another kind of controller.
Weak<PlayerAvatarController> CribActivity::Baby() const {
  const auto pet = loader ? loader->PetBehaviour() : nullptr;
  const auto parent = pet ? pet->ParentController() : nullptr;
  return parent.As<PlayerAvatarController>();
}

void CribActivity::Initialize(const Weak<CribActivityLoader>& cribLoader) {
  if (dressButton) dressButton->SetInteractable(AtHome());
  loader = cribLoader;
  const auto list = QuestList();
  // Subscribed before Initialize is called on the list below, so that even an answer given during
  // that call is heard.
  if (list) list->OnInitialized.Add(this, &Self::CribActivity_OnInitialized);
  if (cribActivityRootPanel) cribActivityRootPanel->SetActive(true);
  SetMyBusyStatus("Reading");
  if (const auto script = GetComponent<OkCancelUIScript>()) script->OnCancelCallback({this, &Self::OnClosed});
  if (list) list->Initialize(Baby());
}

void CribActivity::OnClosed() {
  if (loader) loader->OnExit();
  SetMyBusyStatus({});
}

void CribActivity::CribActivity_OnInitialized(bool success) {
  // The handler takes itself off at the first answer, whether good or bad, so one Initialize leads
  // to one run of it.
  if (const auto list = QuestList()) list->OnInitialized.Remove(this, &Self::CribActivity_OnInitialized);
  if (busyText) busyText->SetActive(!success);
  if (!success) return;
  detail = Object()->FindInChildren<CribActivityDetail>();
  if (!detail) return;
  detail->SetPetController(Baby());
  detail->onActivityStateChanged.Add(this, &Self::Activity_onActivityStateChanged);
}

void CribActivity::Activity_onActivityStateChanged(BabyState::ActivityType, bool starting) {
  // Both conditions must hold: at home the button goes off with starting true and on again with
  // false, while away from home it stays off in both cases.
  if (dressButton) dressButton->SetInteractable(!starting && AtHome());
}

void CribActivity::DressCrib() {
  const auto pet = loader ? loader->PetBehaviour() : nullptr;
  // Checked before anything is hidden, since the panels come back only through the dressing
  // panel's callbacks.
  if (!pet || !dress) return;
  pet->HideBottomOutfit(false, false);
  loader->DisableVirtualCamera();
  dress->OnClick({this, &Self::OnDressPanelOpened}, {});
  if (cribActivityRootPanel) cribActivityRootPanel->SetActive(false);
  if (cribActivityButtonsPanel) cribActivityButtonsPanel->SetActive(false);
  if (const auto camera = Camera::Main()) {
    // What the world showed comes back with the panels.
    cullingMaskBeforeDressing = camera->cullingMask;
    camera->cullingMask = kDressingCullingMask;
  }
}

void CribActivity::OnDressPanelOpened(Weak<SceneObject> panel) {
  dressController = panel ? panel->GetComponent<DressYourPetController>() : nullptr;
  const auto pet = loader ? loader->PetBehaviour() : nullptr;
  const auto baby = pet ? pet.As<Component>() : nullptr;
  // Without a dressing panel or a baby nothing would later fire onDestroy, so the screen is
  // restored here at once.
  if (!dressController || !baby) {
    DressYourPetController_OnDestroy();
    return;
  }
  dressController->onDestroy.Add(this, &Self::DressYourPetController_OnDestroy);
  dressController->SetTargetPet(baby->Object());
}

// Reached from the dressing panel's end and directly from OnDressPanelOpened, where
// dressController may be null, so each step checks what it needs.
void CribActivity::DressYourPetController_OnDestroy() {
  if (const auto cameras = FindInScene<CameraModeController>()) cameras->RestoreCamera(nullptr);
  if (dressController) dressController->onDestroy.Remove(this, &Self::DressYourPetController_OnDestroy);
  dressController = nullptr;
  if (const auto camera = Camera::Main(); camera && cullingMaskBeforeDressing) {
    // The exchange empties the saved mask as it is written back, so a second call finds nothing
    // saved and leaves the camera's mask alone.
    camera->cullingMask = *std::exchange(cullingMaskBeforeDressing, std::nullopt);
  }
  if (loader) loader->EnableVirtualCamera();
  if (const auto pet = loader ? loader->PetBehaviour() : nullptr) pet->HideBottomOutfit(false, false);
  if (cribActivityRootPanel) cribActivityRootPanel->SetActive(true);
  if (cribActivityButtonsPanel) cribActivityButtonsPanel->SetActive(true);
}

}  // namespace pelluna
