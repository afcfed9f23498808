/*
 * Plays the part of the breeding screen from the finished baby to the close: reveal, preview,
 * naming and the way home. DisplayResult puts the baby on its pad and starts the timeline; the
 * handlers for the pet, the dissolve, the poses and the end of the timeline are registered by name
 * as operations. OnTimelineDone opens the preview, OnGoToNaming leaves the party and opens the
 * name panel, and OnPetNameSelected stores the name. The steps share the pads, `baby` and
 * currentState, and must come in this order, because an input that the state does not expect leads
 * to OnClose.
 */
#include "client/session/SessionManager.h"
#include "client/session/settings/quests/PartyQuestSettings.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/loaders/HomeLoader.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/characters/avatars/HeadLookController.h"
#include "world/characters/npcs/NPCAnimationController.h"
#include "world/pets/breeding/BreedingUiController.h"
#include "world/pets/breeding/NamePetUI.h"
#include "world/pets/breeding/PetBreedingPad.h"
#include "world/pets/breeding/QAPreviewPanel.h"
#include "world/quests/groups/PartyQuestController.h"
#include "world/social/parties/QueueDetailsController.h"
#include "world/social/profiles/ProfileAvatar.h"

namespace pelluna {
namespace {

using Sys = SystemMessageManager;

// Does nothing for a pad or controller that is missing, which lets delayed calls run after a pad
// has changed.
void Pose(const Weak<PetBreedingPad>& pad, AnimationState state) {
  if (!pad || !pad->controller) return;
  pad->controller->SetAnimationState(state);
}

Weak<HeadLookController> HeadLookOf(const Weak<PetBreedingPad>& pad) {
  if (!pad || !pad->avatar) return nullptr;
  return pad->avatar->GetComponent<HeadLookController>();
}

}  // namespace

// A rare or ultra rare plush has the same light as its plain kind. A rarity not listed gives
// white.
Color BreedingUiController::PadLightFor(int rarity) {
  switch (rarity) {
    case PlxAvatar::RARITY_UNCOMMON: return {0, 1, 0.47f, 1};
    case PlxAvatar::RARITY_RARE:
    case PlxAvatar::RARITY_RARE_PLUSH: return {0.23f, 0.78f, 1, 1};
    case PlxAvatar::RARITY_SUPER_RARE: return {1, 0.31f, 1, 1};
    case PlxAvatar::RARITY_ULTRA_RARE:
    case PlxAvatar::RARITY_ULTRA_RARE_PLUSH: return {1, 0.47f, 0.23f, 1};
    default: return Color::White();
  }
}

const char* BreedingUiController::CommentFor(int rarity) {
  switch (rarity) {
    case PlxAvatar::RARITY_RARE:
    case PlxAvatar::RARITY_SUPER_RARE:
    case PlxAvatar::RARITY_ULTRA_RARE: return "your_new_baby_pet_has_arrived_cute";
    case PlxAvatar::RARITY_RARE_PLUSH:
    case PlxAvatar::RARITY_ULTRA_RARE_PLUSH: return "your_new_baby_pet_has_arrived_zap";
    default: return "your_new_baby_pet_has_arrived_adorable";
  }
}

void BreedingUiController::LightResultPad(int rarity) {
  if (!adoptionPad) return;
  Show(adoptionPad, true);
  // Inactive children are included, so that particles switched on later in the reveal already have
  // the colour.
  for (const auto& particles : adoptionPad->FindAllInChildren<ParticleSystem>(Inactive::Include))
    particles->SetColor(PadLightFor(rarity));
}

Weak<SceneObject> BreedingUiController::BabyModel() const { return resultPet ? resultPet->avatar : nullptr; }

// OnPetVisible passes the baby's model so that both parents watch it; OnTimelineDone passes null,
// which ends the watching.
void BreedingUiController::ParentsLookAt(const Weak<SceneObject>& target) {
  for (const auto& pad : {petPad1, petPad2}) {
    const auto look = HeadLookOf(pad);
    if (!look) continue;
    look->followTargetObject = target;
    if (!target) look->LookAtTarget(Vector3::Zero());
  }
}

void BreedingUiController::DisplayResult() {
  // The pad is cleared even when there is no new baby, so that no earlier pet stands there during
  // the reveal.
  ClearPad(resultPet);
  if (baby) PlacePetOnPad(resultPet, baby);
  CallAfter(0.5f, [this] {
    Pose(petPad1, AnimationState::Sit);
    Pose(petPad2, AnimationState::Sit);
  });
  // This starts the timeline while currentState is still the one before the reveal.
  // StartRevealing, sent at the end, is expected in BreedingDone alone.
  UpdateUI(State::DisplayResult);
  // A baby without accents leaves the preview panel unfilled and the result pad unlit; the
  // timeline runs all the same.
  if (baby && !baby->GetAccents().IsEmpty()) {
    if (previewPanel) previewPanel->SetData(baby, isPreviewMode, spectatorMode);
    LightResultPad(baby->rarity);
  }
  SetInput(Input::StartRevealing, nullptr);
}

void BreedingUiController::OnPetVisible() {
  CallAfter(0.25f, [this] {
    if (!resultPet) return;
    Pose(resultPet, AnimationState::Breeding);
    // The model is looked up after the delay and not before it, so the parents follow whatever
    // stands on the pad by then.
    ParentsLookAt(BabyModel());
  });
}

void BreedingUiController::OnDissolveSignal() {
  // The local reference keeps the material alive through the two seconds of the tween and makes
  // the clean-up remove this very material, even if `effect` changes meanwhile.
  const Ref<Material> dissolving = effect;
  if (!dissolving) return;
  Tween::Value(this, 0.0f, 1.0f, 2, [dissolving](float level) {
    dissolving->SetFloat("_Level", level);
  }).OnComplete(this, [this, dissolving] {
    const auto model = BabyModel();
    // The pad may have been cleared while the material dissolved, for example by closing the
    // screen.
    if (!model) return;
    for (const auto& renderer : model->FindAllInChildren<Renderer>()) {
      auto materials = renderer->SharedMaterials();
      // Takes the dissolve material out of the renderer's list and leaves the baby's own materials
      // in their order.
      std::erase(materials, dissolving);
      renderer->SetSharedMaterials(materials);
    }
  });
}

void BreedingUiController::OnSitSignal() { Pose(resultPet, AnimationState::BreedingSit); }

void BreedingUiController::OnEmoteSignal() {
  for (const auto& pad : {petPad1, petPad2}) {
    if (pad && pad->controller) pad->controller->TriggerAnimationAccent(AnimationAccent::Excited, true);
  }
}

void BreedingUiController::OnTimelineDone() {
  // The panel opens after the state has moved on to DisplayResult. At a party isKindleGala is true
  // and view 1, the party view, is shown; alone it is view 0 with the details. It is forced, so
  // the content is laid out even if that view was the last one.
  UpdateState(currentState, Input::EndRevealing).Done(this, [this] {
    DisplayPreviewPanel(true, isKindleGala.value_or(false) ? 1 : 0, true);
  });
  // The countdown runs for the owner of a party alone. Without party settings it gets 0.
  if (queueingContext && !spectatorMode) {
    const auto settings = Instance() ? Instance()->GetQuestSettings().As<PartyQuestSettings>() : nullptr;
    StartCountdown(settings ? settings->timeForBabyDisplay : 0);
  }
  const int rarity = baby ? baby->rarity : 0;
  if (Role() == BreedingRole::Solo) Say(CommentFor(rarity));
  const bool plush = rarity == PlxAvatar::RARITY_RARE_PLUSH || rarity == PlxAvatar::RARITY_ULTRA_RARE_PLUSH;
  // A plush baby brings confetti and lets the breeder go on at once. For another baby the owner of
  // a party sees the button locked for ten seconds, while a solo breeder's button is left as it
  // is.
  if (plush) {
    Show(confetti, true);
    if (!spectatorMode && doneButton) {
      doneButton->Object()->SetActive(true);
      doneButton->SetInteractable(true);
    }
  } else if (queueingContext && !spectatorMode && doneButton) {
    doneButton->Object()->SetActive(true);
    doneButton->SetInteractable(false);
    CallAfter(10, [this] {
      if (doneButton) doneButton->SetInteractable(true);
    });
  }
  if (previewPanel) previewPanel->Show();
  Camera("BreedingCam", false);
  Camera("BreedingCamCloseUp", false);
  PlaySoundEffect("UI/Sounds/camera_scales_in");
  Camera("BreedingCamBabyCam", true);
  // Sets the zoom recorded in OnCreate again, so that a change made during an earlier baby's
  // display does not carry over.
  if (const auto camera = FindCamera("BreedingCamBabyCam"); camera && defaultBreedingCamBabyZoom)
    camera->lens.fieldOfView = *defaultBreedingCamBabyZoom;
  ParentsLookAt(nullptr);
  UpdateKindleLeaveStatus();
}

// Shows or hides the panel and switches between view 0 (details) and view 1 (party). The content
// is laid out again if the view changes or `force` is set. Toggling an open panel from 0 to 1
// skips the first block and lays out view 1; a call with (false, current view, false) on an open
// panel hides it and leaves its content alone.
void BreedingUiController::DisplayPreviewPanel(bool show, int view, bool force) {
  if (!previewPanel) return;
  const Weak<SceneObject> panel = previewPanel->Object();
  const bool kindleGala = isKindleGala.value_or(false);
  bool go = show && view != currentPreviewPanelState;
  if (force || show != panel->IsActiveSelf()) {
    panel->SetActive(show);
    const bool toggleShown = show && kindleGala;
    if (togglePreviewText) Show(togglePreviewText->Object()->Parent(), toggleShown);
    Show(yourBabyIsImage, !toggleShown);
    go = show && (force || view != currentPreviewPanelState);
  }
  if (go) {
    LayOutPreviewPanel(view);
    for (const auto& element : hidePreviewPanelContent) Show(element, view == 0);
    for (const auto& element : hidePreviewPanelPartyContent) Show(element, view == 1);
    if (togglePreviewText) togglePreviewText->SetText(String(view == 1 ? "Show" : "Hide") + " Details");
    PrepareChat(view == 1);
    PreparePlayerList(view == 1);
    Show(profileAvatar, view == 1);
  }
  if (hidePreviewPanelContent.Count() > 3) Show(hidePreviewPanelContent[3], !kindleGala);
  // Kept while the panel is hidden too, which is why callers that hide it pass the current view:
  // another number would be taken for the view already laid out.
  currentPreviewPanelState = view;
}

void BreedingUiController::LayOutPreviewPanel(int view) {
  const auto rect = previewPanel->GetComponent<UiRect>();
  if (!rect) return;
  // The layout is recorded once, before the first change, so that view 0 can return to it however
  // often the views alternate.
  if (!previewPanelLayout)
    previewPanelLayout =
        RectLayout{rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(), rect->LowerOffset(), rect->UpperOffset()};
  const RectLayout& laid = *previewPanelLayout;
  // With anchors from 0 to 1 in height the offsets are distances from the parent's edges: the
  // bottom lies kAboveChatDock above the lower edge, the top kPartyPanelTop below the upper one.
  if (view == 1) {
    // Its sides as laid out; from the height of its top on a wide screen down to just above the dock.
    rect->SetAnchors({laid.anchorMin.x, 0}, {laid.anchorMax.x, 1});
    rect->SetPivot({laid.pivot.x, 0.5f});
    rect->SetOffsets({laid.lower.x, kAboveChatDock}, {laid.upper.x, -kPartyPanelTop});
  } else {
    rect->SetAnchors(laid.anchorMin, laid.anchorMax);
    rect->SetPivot(laid.pivot);
    rect->SetOffsets(laid.lower, laid.upper);
  }
}

void BreedingUiController::TogglePreviewPanel() {
  if (!queueingContext) return;
  DisplayPreviewPanel(true, currentPreviewPanelState == 0 ? 1 : 0, false);
}

void BreedingUiController::OnGoToNaming() {
  if (spectatorMode) return;
  if (queueingContext) {
    // The screen stops listening before it finishes the party's event. Dropping the context then
    // makes Role() Solo, so that naming no longer depends on the party.
    UnsubscribeParty(queueingContext);
    queueingContext->SendEvent("Do.Finish", {}, {}, 1, false, {});
    queueingContext = nullptr;
  }
  KillTimer();
  UpdateUI(State::NamingBaby);
  SetInput(Input::StartNaming, nullptr);
}

void BreedingUiController::OnPetNameSelected() {
  Say("its_time_to_take_your_new_baby_home");
  const auto session = GetSession();
  const Ref<PlxPlayer> player = session ? session->Player() : nullptr;
  // A baby whose oid equals that of either parent is not new and is not named here. A missing
  // parent counts as different.
  const bool isNew = baby && (!parent1 || baby->oid != parent1->oid) && (!parent2 || baby->oid != parent2->oid);
  if (!isNew || !player || !nameUI) {
    if (nameUI) nameUI->Object()->SetActive(false);
    CallAfter(12.5f, [this] { GoHomeQuestion(); });
    return;
  }
  // The name, bio and gender go into a separate object, so this code leaves `baby` unnamed if the
  // update fails.
  const auto named = New<PlxPlayerAvatar>(baby);
  named->name = nameUI->PetsName();
  const auto info = session->PlayerInfoTO();
  named->bio = info ? info->nickname : String();
  named->gender = std::to_string(nameUI->Gender());
  // A name that the server would not store leaves the panel open to try again.
  player->UpdateAvatar(named).Done(this, [this](const Ref<PlxPlayerAvatar>&) {
    SetInput(Input::BabyNamed, nullptr);
    if (nameUI) nameUI->Object()->SetActive(false);
    CallAfter(12.5f, [this] { GoHomeQuestion(); });
  });
}

void BreedingUiController::GoHomeQuestion() {
  Sys::DoSystemMessage("Go Home?", "Would you like to go to your home now?", "Go Home", Sys::NEGATIVE_FEEBACK_BUTTON,
                       {this, &BreedingUiController::GoHome}, Sys::kDefaultSkin, Sys::kQuestionTemplate, "Stay Here");
}

// The screen closes whatever the answer; it alone decides whether the player also goes home.
void BreedingUiController::GoHome(bool accepted) {
  OnClose();
  if (accepted) HomeLoader::GoHome();
}

void BreedingUiController::CloseClicked() {
  // Gives up a place in the queue. A quest that has already started is left to OnClose.
  if (queueingContext && queuePosition > 0) queueingContext->AbandonQueuedQuest();
  OnClose();
}

void BreedingUiController::OnClose() {
  KillSubtitles();
  parent1 = parent2 = nullptr;
  // Must come before UpdateUI, whose call to DisplayPreviewPanel reads this value.
  isKindleGala.reset();
  PauseRequests(false);
  MoveHost("PointInFrontOfDesk", {0, 90, 0});
  ClearPad(petPad1);
  ClearPad(petPad2);
  ClearPad(resultPet);
  UpdateUI(State::OnClose);
  // The quest is abandoned only if it has started and the local player has joined it; anyone else
  // just leaves the screen.
  if (queueingContext && queueingContext->IsStarted() && queueingContext->JoinedPlayers().Contains(LocalPlayer())) {
    UnsubscribeParty(queueingContext);
    queueingContext->AbandonQuest(false);
  }
  // Closing is accepted in any state and shares no pet, so it does not wait for the party. The
  // object is switched off last, once the state is OnClose.
  UpdateState(currentState, Input::Closing).Done(this, [this] { Object()->SetActive(false); });
}

}  // namespace pelluna
