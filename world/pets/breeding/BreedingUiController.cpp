/*
 * Runs the breeding screen: opens and closes its stage, turns inputs into states and draws the
 * layout for each stage. UpdateState has ChangeState decide the next state, waits for the party if
 * a pet must be shared, and then writes currentState. UpdateUI only draws and never moves the
 * state, so a step usually calls both. Role() follows from spectatorMode and queueingContext,
 * which OnEnable already reads, so both must be set before the object is enabled. OnDisable gives
 * back the camera mask, clicks, permissions and subscriptions, and clears both for the next
 * opening.
 */
#include "world/pets/breeding/BreedingUiController.h"

#include "client/services/pets/StatsService.h"
#include "client/session/AnalyticsUtility.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/settings/Destination.h"
#include "client/session/settings/quests/PartyQuestSettings.h"
#include "client/shell/camera/ZoomIn.h"
#include "client/shell/hud/GUIStackController.h"
#include "core/math/Random.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/messages/world/pushes/PlxChatNotify.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/characters/npcs/NPCAnimationController.h"
#include "world/homes/cameras/InWorldUICamera.h"
#include "world/pets/breeding/NamePetUI.h"
#include "world/pets/breeding/PetBreedingPad.h"
#include "world/pets/breeding/QAPreviewPanel.h"
#include "world/pets/mypets/MyPetsAvatarController.h"
#include "world/pets/party/KindleGala.h"
#include "world/pets/party/KindleGalaChat.h"
#include "world/pets/party/KindleGalaPlayerList.h"
#include "world/quests/groups/PartyQuestController.h"
#include "world/social/parties/QueueDetailsController.h"
#include "world/social/profiles/ProfileAvatar.h"

namespace pelluna {

PELLUNA_COMPONENT(BreedingUiController);

void BreedingUiController::Describe(Type<BreedingUiController>& type) {
  using Self = BreedingUiController;
  type.Field("petList", &Self::petList).Field("petPad1", &Self::petPad1).Field("petPad2", &Self::petPad2);
  type.Field("resultPet", &Self::resultPet).Field("petPad1Effects", &Self::petPad1Effects);
  type.Field("petPad2Effects", &Self::petPad2Effects).Field("adoptionPad", &Self::adoptionPad);
  type.Field("essenceParticles", &Self::essenceParticles).Field("confetti", &Self::confetti);
  type.Field("timeLine", &Self::timeLine).Field("breedButton", &Self::breedButton);
  type.Field("breedingPreview", &Self::breedingPreview).Field("doneButton", &Self::doneButton);
  type.Field("closeButton", &Self::closeButton).Field("breedCost", &Self::breedCost).Field("tokens", &Self::tokens);
  type.Field("tokensButton", &Self::tokensButton).Field("kindleButton", &Self::kindleButton);
  type.Field("nameUI", &Self::nameUI).Field("previewPanel", &Self::previewPanel);
  type.Field("togglePreviewText", &Self::togglePreviewText).Field("yourBabyIsImage", &Self::yourBabyIsImage);
  type.Field("hidePreviewPanelContent", &Self::hidePreviewPanelContent);
  type.Field("hidePreviewPanelPartyContent", &Self::hidePreviewPanelPartyContent);
  type.Field("sendCheersButton", &Self::sendCheersButton).Field("profileAvatar", &Self::profileAvatar);
  type.Field("spectatorFrame", &Self::spectatorFrame).Field("timers", &Self::timers);
  type.Field("cheeringArea", &Self::cheeringArea).Field("chat", &Self::chat);
  type.Field("kindleNowButton", &Self::kindleNowButton).Field("leaveNowButton", &Self::leaveNowButton);
  type.Field("viewersCountTexts", &Self::viewersCountTexts);
  type.Operation("OnKindleNow", &Self::OnKindleNow).Operation("OnLeaveNow", &Self::OnLeaveNow);
  type.Operation("OnSendCheer", &Self::OnSendCheer);
  // The fields not named here may be left empty in the scene, and the code tests them before use.
  type.Required("petPad1", "petPad2", "resultPet", "timeLine", "nameUI", "previewPanel");
  // Two operations share this name and differ in their argument. BreedingPetListRow sends the pet
  // itself and so matches this one. Overload picks the function, since the bare name would be
  // ambiguous.
  type.Operation("PetClickedOnInList", Overload<Ref<PlxPlayerAvatar>>(&Self::PetClickedOnInList));
  type.Operation("PetClickedOnInList", Overload<Weak<MyPetsAvatarController>>(&Self::PetClickedOnInList));
  type.Operation("PreviewClicked", &Self::PreviewClicked);
  type.Operation("ClosePreview", &Self::ClosePreview).Operation("OnClaimPreviewPet", &Self::OnClaimPreviewPet);
  type.Operation("BreedWithTokensClicked", &Self::BreedWithTokensClicked);
  type.Operation("BreedWithDiamondsClicked", &Self::BreedWithDiamondsClicked);
  type.Operation("CloseClicked", &Self::CloseClicked).Operation("OnGoToNaming", &Self::OnGoToNaming);
  type.Operation("OnPetNameSelected", &Self::OnPetNameSelected);
  type.Operation("TogglePreviewPanel", &Self::TogglePreviewPanel).Operation("OnPetVisible", &Self::OnPetVisible);
  type.Operation("OnDissolveSignal", &Self::OnDissolveSignal).Operation("OnSitSignal", &Self::OnSitSignal);
  type.Operation("ClearPermissions", &Self::ClearPermissions);
  type.Operation("OnEmoteSignal", &Self::OnEmoteSignal).Operation("OnTimelineDone", &Self::OnTimelineDone);
}

BreedingUiController::BreedingUiController() = default;

// Inactive objects are searched as well, because closing the screen switches its object off.
Weak<BreedingUiController> BreedingUiController::Find() { return FindInScene<BreedingUiController>(Inactive::Include); }

// spectatorMode is tested first, because a guest has the party's context too and would otherwise
// count as its owner.
BreedingRole BreedingUiController::Role() const {
  if (spectatorMode) return BreedingRole::Spectator;
  return queueingContext ? BreedingRole::Owner : BreedingRole::Solo;
}

// Works out the next state without storing it. For example, an owner who adds the second parent in
// FirstParentSelected gets BothParentsSelected with "parent2": the party is told of parent2 first,
// and the state is handed on only when that succeeds. A step with nothing to share needs no party.
Promise<BreedingUiController::State> BreedingUiController::ChangeState(State current, Input input) {
  const BreedingStep step = DecideBreedingStep(current, input, Role());
  if (step.syncAttribute.IsEmpty() || !queueingContext) {
    return StartNow(this, [next = step.next] { return next; });
  }
  // The party is told of whatever the field holds at this moment, so an added pet must be in its
  // field before the input is sent.
  const Ref<PlxPlayerAvatar> pet = step.syncAttribute == "parent1"   ? parent1
                                   : step.syncAttribute == "parent2" ? parent2
                                                                     : baby;
  const auto instance = queueingContext->CurrentController();
  // An owner whose party has no instance gets a failure and not a silent step, so the guests
  // cannot fall behind the owner's screen.
  if (!instance) return Promise<State>::Rejected("The party has no instance");
  const Promise<> shared = step.syncAdds ? instance->AddSyncedAvatar(pet, step.syncAttribute)
                                         : instance->RemoveSyncedAvatar(pet, step.syncAttribute);
  return shared.Then(this, [next = step.next] { return next; });
}

Promise<> BreedingUiController::UpdateState(State current, Input input) {
  // A failed step never gets here, so currentState keeps its old value and the same input can be
  // tried again.
  return ChangeState(current, input).Then(this, [this](State next) { currentState = next; });
}

// Sends an input without waiting for it. `dirtyFlag` may be null; otherwise it is cleared when the
// step settles, either way, so what it points to must live until then.
void BreedingUiController::SetInput(Input input, bool* dirtyFlag) {
  UpdateState(currentState, input)
      .Done(this,
            [dirtyFlag] {
              if (dirtyFlag) *dirtyFlag = false;
            })
      // A pad whose change the party would not take is free again, so that the player can choose anew.
      .Fail(this, [dirtyFlag](const Reason&) {
        if (dirtyFlag) *dirtyFlag = false;
      });
}

void BreedingUiController::Show(const Weak<SceneObject>& object, bool shown) const {
  if (object) object->SetActive(shown);
}

// Looks through disabled and inactive cameras as well, since the screen switches its cameras off
// and on by name. The first match wins; with none, Camera() does nothing.
Weak<VirtualCamera> BreedingUiController::FindCamera(std::string_view name) {
  for (const auto& camera : FindAllInScene<VirtualCamera>(Inactive::Include)) {
    if (camera->Object()->Name().View() == name) return camera;
  }
  return nullptr;
}

void BreedingUiController::Camera(const char* name, bool on) const {
  if (const auto camera = FindCamera(name)) camera->SetEnabled(on);
}

// Switches the main breeding camera on and undoes any zoom, using the field of view recorded in
// OnCreate.
void BreedingUiController::RestoreBreedingCam() const {
  Camera("BreedingCam", true);
  if (const auto camera = FindCamera("BreedingCam"); camera && defaultBreedingCamZoom)
    camera->lens.fieldOfView = *defaultBreedingCamZoom;
}

void BreedingUiController::OnCreate() {
  CutsceneController::OnCreate();
  const auto zoomOf = [](const char* name) -> std::optional<float> {
    const auto camera = FindCamera(name);
    if (!camera) return std::nullopt;
    return camera->lens.fieldOfView;
  };
  // The zooms are recorded before the screen first changes them and are not overwritten later. A
  // camera that is not found leaves its value empty, and then its zoom is never reset.
  if (!defaultBreedingCamZoom) defaultBreedingCamZoom = zoomOf("BreedingCam");
  if (!defaultBreedingCamBabyZoom) defaultBreedingCamBabyZoom = zoomOf("BreedingCamBabyCam");
}

void BreedingUiController::OnEnable() {
  CutsceneController::OnEnable();
  // The pets that walk about the world leave the stage to those on the pads, and so do the names and signs of the
  // room, which the breeding camera would cut at the edges of the screen.
  if (const auto camera = Camera::Main()) {
    worldCullingMask = camera->cullingMask;
    // Hiding wins over showing, because the mask is cut after kBreedingMask is added. With made-up
    // bits: mask 0111, breeding 1000 and hidden 0010 give 1101. The old mask is kept above for
    // OnDisable to restore.
    camera->cullingMask = (camera->cullingMask | kBreedingMask) & ~(kWorldPetsMask | kInWorldUiMask);
  }
  if (const auto inWorld = FindInScene<InWorldUICamera>()) inWorld->Enable(false);
  if (const auto context = GetSessionContext()) context->systemIsBlockingClicks = true;
  if (const auto stack = GUIStackController::Current()) {
    stack->AddCanvas(Object()->FindInChildren<Canvas>(Inactive::Include)->Object());
    // Of the HUD only the top bar stays, with the diamonds that breeding costs.
    CancelCall("ClearPermissions");
    if (permissions) stack->RemovePermissions(std::exchange(permissions, {}));
    permissions = stack->AddPermissions({GUIElement::TopBar}, true);
  }
  timeWhenDialogOpened = Time::PreciseReal();
  // Set directly and not through an input, because an earlier closing left OnClose, and OnEnable
  // is not an input that leads out of it.
  currentState = State::NotReady;
  for (const auto& timer : timers) {
    if (timer) timer->SetText("");
  }
  PauseRequests(true);
  // At a party the host moves to the player layer. OnDisable puts it back while queueingContext is
  // set; the NamingBaby layout does so on the way where the context has already been dropped.
  if (queueingContext && npcController) npcController->Object()->SetLayerWithChildren(Layer::kPlayer);

  if (const auto session = GetSession(); session && session->Player()) {
    statsService = session->Player()->GetStatsService();
    // A guest breeds nothing and so does not listen for pets added to their own account.
    if (!spectatorMode) session->Player()->OnPlayerAvatarAdded.Add(this, &BreedingUiController::OnPetAdded);
  }

  MoveLocalPet();
  MoveHost("BreedingPoint", {-180, 325, 180});
  if (Role() == BreedingRole::Solo) StartIntroduction();

  // Draws the empty screen first, which also forgets the pets of the last breeding; the input then
  // moves the state from NotReady to Enabled.
  UpdateUI(State::NotReady);
  UpdateState(currentState, Input::OnEnable);
  if (const auto zoom = FindInScene<ZoomIn>()) zoom->FreezeZoom(true);
}

void BreedingUiController::OnDisable() {
  // An empty worldCullingMask means that OnEnable found no main camera, and then there is nothing
  // to restore.
  if (const auto camera = Camera::Main(); camera && worldCullingMask) camera->cullingMask = *worldCullingMask;
  worldCullingMask.reset();
  // View 0 of the preview hides these elements; they are shown again so that the next opening
  // starts with them all on.
  for (const auto& element : hidePreviewPanelPartyContent) Show(element, true);
  if (const auto context = GetSessionContext()) context->systemIsBlockingClicks = false;
  if (const auto stack = GUIStackController::Current()) {
    if (const auto canvas = Object()->FindInChildren<Canvas>(Inactive::Include)) stack->RemoveCanvas(canvas->Object());
  }
  if (const auto inWorld = FindInScene<InWorldUICamera>()) inWorld->Enable(true);
  CallAfter(1.5f, "ClearPermissions");
  heartbeat.Stop();
  KillTimer();
  UnSubscribe(PlxChatNotify::kChannel, {this, &BreedingUiController::SyncChatNotify});
  if (const auto session = GetSession(); session && session->Player())
    session->Player()->OnPlayerAvatarAdded.Remove(this, &BreedingUiController::OnPetAdded);
  PrepareChat(false);
  PreparePlayerList(false);
  DestroyPlayerList();
  ClearChat();
  // Has to happen before queueingContext is cleared further down, as the party could no longer be
  // reached afterwards.
  if (queueingContext) {
    UnsubscribeParty(queueingContext);
    if (npcController) npcController->Object()->SetLayerWithChildren(Layer::kDefault);
  }
  // The party in the world takes taps again a moment later.
  const Weak<KindleGala> party = FindInScene<KindleGala>();
  // The weak reference lets the party vanish within the delay; it is tested again before use.
  CallAfter(1.5f, [party] {
    if (party) party->OnExit();
  });
  AnalyticsUtility::UnloadUI(spectatorMode ? "Breeding-Spectating" : "Breeding",
                             static_cast<float>(Time::PreciseReal() - timeWhenDialogOpened));
  // Both are cleared after their last use here, the analytics name included. The next opening is
  // therefore a solo one unless the opener sets them anew.
  spectatorMode = false;
  queueingContext = nullptr;
  if (const auto zoom = FindInScene<ZoomIn>()) zoom->FreezeZoom(false);
  CutsceneController::OnDisable();
}

// Registered as an operation and called by name, so that OnEnable can cancel the pending call by
// the same name. Without a stack the permissions are simply forgotten.
void BreedingUiController::ClearPermissions() {
  if (const auto stack = GUIStackController::Current(); stack && permissions) stack->RemovePermissions(permissions);
  permissions = {};
}

// Puts the player's pet on the stand and two seconds later moves it aside, to the edge of the
// stand's depth and a random place across its width. For an unturned stand at the origin with
// scale (2, 1, 3) that is x between -2 and 2 and z = 3. The place is drawn now, but the pet is
// tested again later, as it may be gone by then.
void BreedingUiController::MoveLocalPet() {
  const auto pet = SceneObject::FindWithTag("Player");
  const auto stand = SceneObject::Find("BreedingPetStand");
  if (!pet || !stand) return;
  pet->SetPosition(stand->Position());
  // Along the stand's own axes, which turn with its room.
  const Vector3 scale = stand->LocalScale();
  const Vector3 shifted =
      stand->Position() + stand->Rotation() * Vector3(Random::Shared().Range(-scale.x, scale.x), 0, scale.z);
  CallAfter(2, [pet, shifted] {
    if (pet) pet->SetPosition(shifted);
  });
}

// Puts the host on the marker with that name and leaves it where it is if the marker or the host
// is missing. A marker turned 90 degrees about y and an `euler` of {0, 90, 0} turn the host to
// 180.
void BreedingUiController::MoveHost(const char* marker, Vector3 euler) {
  const auto point = SceneObject::Find(marker);
  if (!npcController || !point) return;
  npcController->Object()->SetPosition(point->Position());
  // The angles are taken in the marker's frame, so that a room that is turned round, markers and all, turns the host
  // too.
  npcController->Object()->SetRotation(point->Rotation() * Quaternion::Euler(euler.x, euler.y, euler.z));
}

// Speaks a line without waiting for it. A failure is swallowed, so that a missing or interrupted
// voice does not stop the breeding.
void BreedingUiController::Say(const char* line) {
  PlaySound(line).Fail(this, [](const Reason&) {});
}

// Speaks three lines, one after the other. If one fails, the rest are skipped and nothing more
// happens; the pet list is there anyway, because the NotReady layout already shows it.
void BreedingUiController::StartIntroduction() {
  CallAfter(1, [this] {
    PlaySound("im_so_glad_that_you_would")
        .Then(this, [this] { return PlaySound("here_you_can_breed"); })
        .Then(this, [this] { return PlaySound("to_get_started"); })
        .Done(this,
              [this] {
                // The lines take a while, and breeding may have begun meanwhile; the list must not
                // come back over it.
                if (!breedingStarted && !spectatorMode) DisplayPetList(true);
              })
        .Fail(this, [](const Reason&) {});
  });
}

void BreedingUiController::DisplayPetList(bool show) { Show(petList, show); }

// Clears the references alone, not the models on the pads. OnClose drops the parents but keeps
// `baby`, which is forgotten here at the next opening.
void BreedingUiController::ResetScreen() {
  breedingStarted = false;
  parent1 = parent2 = baby = nullptr;
}

// Draws a layout, which need not match currentState: DisplayResult, for one, is drawn before the
// state enters the reveal. States without a case, such as Enabled and BothParentsSelected, change
// nothing on the screen.
void BreedingUiController::UpdateUI(State state) {
  const bool party = static_cast<bool>(queueingContext);
  switch (state) {
    case State::NotReady: {
      Show(spectatorFrame, spectatorMode);
      for (const auto& text : viewersCountTexts) {
        if (text) Show(text->Object()->Parent(), party);
      }
      RefreshViewerCount();
      const auto quest = party ? queueingContext->GetPlayerQuest() : nullptr;
      Show(profileAvatar, quest && quest->ownerId);
      DisplayBreedingButtons(false);
      // A guest cheers from the reveal on; the one who breeds never does. The last baby's way to naming goes too.
      if (!spectatorMode) Show(sendCheersButton, false);
      if (doneButton) Show(doneButton->Object(), false);
      Show(closeButton, true);
      DisplayPetList(!spectatorMode);
      // The timeline is rewound before it is switched off, so that the next reveal does not begin
      // where the last one stopped.
      if (timeLine) {
        timeLine->Stop();
        timeLine->SetPosition(0);
        timeLine->Object()->SetActive(false);
      }
      // Passing the current view hides the panel without laying it out again or losing track of
      // what it holds.
      DisplayPreviewPanel(false, currentPreviewPanelState, false);
      Camera("BreedingCamCloseUp", false);
      RestoreBreedingCam();
      PlaySoundEffect("UI/Sounds/camera_scales_in");
      // Must come before LoadSharedPets, as a reset after it would throw away any pets already
      // taken from the party.
      ResetScreen();
      RefreshPartyButtons();
      if (spectatorMode) LoadSharedPets();
      // A guest sees the instructions in place of the chat and the player list, which the others
      // get at once.
      if (party && spectatorMode) {
        ShowInstructionsFirst();
      } else {
        PrepareChat(party);
        PreparePlayerList(party);
      }
      // Remembers that this opening belongs to a party. It outlasts queueingContext, which
      // OnGoToNaming clears, and is reset in OnClose.
      isKindleGala = party;
      FadeOutPopIn();
      break;
    }
    case State::FirstParentSelected:
    // Stands for "the first pad was filled" or "the second pad was filled". The second parent is
    // drawn this way as well, even when the state becomes BothParentsSelected, and so the buttons
    // depend on both parents being there.
    case State::SecondParentSelected: {
      const bool first = state == State::FirstParentSelected;
      // The line about the pet just chosen replaces whatever the host is still saying, the
      // introduction included.
      KillSubtitles();
      PlaySoundEffect("UI/Sounds/select_pet_breeding");
      if (Role() == BreedingRole::Solo) Say(first ? "thats_a_lovely_pet" : "perfect_were_all_set");
      Show(first ? petPad1Effects : petPad2Effects, true);
      // Only the one who breeds pays: a guest may not even ask the price of another player's pets.
      if (parent1 && parent2 && !spectatorMode) DisplayBreedingButtons(true);
      MarkChosenPets();
      break;
    }
    case State::PreviewStart:
      DisplayPreviewPanel(true, 0, true);
      DisplayPetList(false);
      Show(breedButton, false);
      Show(breedingPreview, false);
      Show(closeButton, false);
      Show(sendCheersButton, false);
      // Has to follow DisplayPreviewPanel, which shows this toggle at a party; during a preview
      // there is no party view to switch to.
      if (togglePreviewText) Show(togglePreviewText->Object()->Parent(), false);
      if (party) {
        PrepareChat(false);
        PreparePlayerList(false);
        Show(profileAvatar, false);
      }
      break;
    case State::PreviewOn:
      if (resultPet) {
        Show(resultPet->Object(), true);
        // The pad's parent is shown too, since a child of an inactive parent stays invisible.
        // PreviewOff hides that parent again.
        Show(resultPet->Object()->Parent(), true);
      }
      // The other cameras go off, so that none of them competes with the preview camera.
      Camera("BreedingCam", false);
      Camera("BreedingCamCloseUp", false);
      Camera("BreedingCamBabyCam", false);
      Camera("BreedingPreviewCam", true);
      break;
    // Takes back what PreviewStart and PreviewOn changed, so that the player can go on choosing
    // with the same pets.
    case State::PreviewOff:
      RestoreBreedingCam();
      Camera("BreedingPreviewCam", false);
      DisplayPreviewPanel(false, currentPreviewPanelState, false);
      DisplayPetList(true);
      Show(breedButton, true);
      Show(breedingPreview, true);
      Show(closeButton, true);
      if (resultPet) Show(resultPet->Object()->Parent(), false);
      if (party) {
        PrepareChat(true);
        PreparePlayerList(true);
        const auto quest = queueingContext->GetPlayerQuest();
        Show(profileAvatar, quest && quest->ownerId);
      }
      break;
    case State::BreedingStart:
      if (Role() == BreedingRole::Solo) Say("okay_here_we_go");
      KillTimer();
      DisplayPreviewPanel(false, currentPreviewPanelState, false);
      if (hidePreviewPanelPartyContent.Count() > 1) Show(hidePreviewPanelPartyContent[1], false);
      Show(closeButton, false);
      Show(breedButton, false);
      PrepareChat(false);
      PreparePlayerList(false);
      // The particles are set to white while still hidden, hence the search through inactive
      // children, and no other tint shows when they appear.
      if (essenceParticles) {
        for (const auto& particles : essenceParticles->FindAllInChildren<ParticleSystem>(Inactive::Include))
          particles->SetColor(Color::White());
        Show(essenceParticles, true);
      }
      break;
    case State::DisplayResult:
      if (resultPet) Show(resultPet->Object()->Parent(), true);
      DisplayPetList(false);
      PrepareChat(false);
      PreparePlayerList(false);
      Show(sendCheersButton, spectatorMode);
      DisplayBreedingButtons(false);
      if (hidePreviewPanelPartyContent.Count() > 1) Show(hidePreviewPanelPartyContent[1], false);
      // Only the first viewer count goes now; the rest stay through the reveal until NamingBaby
      // hides them all.
      if (!viewersCountTexts.IsEmpty() && viewersCountTexts[0]) Show(viewersCountTexts[0]->Object()->Parent(), false);
      PlaySoundEffect("UI/Sounds/camera_scales_in");
      Camera("BreedingCam", false);
      Camera("BreedingCamCloseUp", true);
      if (timeLine) {
        // The object is switched on before the timeline is rewound and played, because earlier
        // layouts leave it inactive.
        timeLine->Object()->SetActive(true);
        timeLine->Stop();
        timeLine->SetPosition(0);
        timeLine->Play();
      }
      break;
    case State::NamingBaby:
      DisplayPetList(false);
      Show(profileAvatar, false);
      // Done without asking for a party: OnGoToNaming has dropped the context by now, so OnDisable
      // would not put the host back on its layer.
      if (npcController) npcController->Object()->SetLayerWithChildren(Layer::kDefault);
      Say("now_please_give_your_new_baby_name");
      DisplayPreviewPanel(false, currentPreviewPanelState, false);
      // The main camera comes back with its recorded zoom, and the two cameras of the reveal go
      // off, so the naming is seen from the usual distance.
      RestoreBreedingCam();
      Camera("BreedingCamCloseUp", false);
      Camera("BreedingCamBabyCam", false);
      if (nameUI) nameUI->Object()->SetActive(true);
      PrepareChat(false);
      PreparePlayerList(false);
      for (const auto& text : viewersCountTexts) {
        if (text) Show(text->Object()->Parent(), false);
      }
      break;
    case State::OnClose:
      KillSubtitles();
      CleanCheers();
      // Freed for the next breeding, whatever state cheering left it in.
      if (sendCheersButton) sendCheersButton->SetInteractable(true);
      Show(confetti, false);
      if (timeLine) {
        timeLine->Stop();
        timeLine->SetPosition(0);
        timeLine->Object()->SetActive(false);
      }
      Show(petPad1Effects, false);
      Show(petPad2Effects, false);
      Show(essenceParticles, false);
      DisplayPreviewPanel(false, currentPreviewPanelState, false);
      Show(adoptionPad, false);
      if (resultPet) Show(resultPet->Object()->Parent(), false);
      // When another baby follows, the breeding cameras stay as they are, so that the view does
      // not jump back to the room in between.
      if (!goingToNextBaby) {
        for (const char* name : {"BreedingCam", "BreedingCamCloseUp", "BreedingCamBabyCam", "BreedingPreviewCam"})
          Camera(name, false);
      }
      break;
    default: break;
  }
}

// The spelling must match the destination's name exactly; it has "UI" in capitals, unlike the
// class name.
bool BreedingUiController::DestinationFound(const Ref<Destination>& destination) {
  return destination->name == "BreedingUIController";
}

// Opens nothing itself: it notes for analytics how the player got here and then reports the
// arrival. The co_return makes it a coroutine although it waits for nothing.
Routine BreedingUiController::Execute(List<Ref<Destination>>, Ref<Destination>) {
  analyticsContext = "AfterGoBtn";
  Reached(false);
  co_return;
}

// Guided tutorials never lead to the screen.
Routine BreedingUiController::Tutorial(List<Ref<Destination>>, Ref<Destination>, Ref<PointerEvent>) { co_return; }

}  // namespace pelluna
