#pragma once

#include <optional>

#include "client/account/guidance/IDestination.h"
#include "client/shell/hud/GUIElement.h"
#include "core/math/Color.h"
#include "protocol/model/PlxOID.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/world/PlxSynchronizableObject.h"
#include "world/characters/npcs/CutsceneController.h"
#include "world/pets/breeding/BreedingStates.h"

namespace pelluna {

class Button;
class KindleGalaChat;
class KindleGalaPlayerList;
class Label;
class Material;
class MyPetsAvatarController;
class NamePetUI;
class PartyQuestController;
class PetBreedingPad;
struct PlxNotificationNotifyRequest;
class PlxPlayerAvatar;
class PlxPlayerVillager;
class ProfileAvatar;
class QAPreviewPanel;
class QueueDetailsController;
class StatsService;
class Template;
class TimelinePlayer;
class VirtualCamera;

/// The breeding machine's screen: two of the player's pets on two pads, the price, a preview of a possible baby, the
/// payment, and then the baby's reveal, its name and the way home. At a party the guests' screens follow the owner's.
class BreedingUiController : public CutsceneController, public IDestination {
 public:
  using State = BreedingState;
  using Input = BreedingInput;

  /// The breeding token's item template.
  static constexpr PlxOID kTokenId{4, 6, 0, 9618324};
  static constexpr int kDiamondPrice = 80;
  static constexpr int kBreedingMask = 1 << 5;
  static constexpr int kWorldPetsMask = 1 << 10;
  /// The names and signs that stand about the room (layer 20), which give way to the stage.
  static constexpr int kInWorldUiMask = 1 << 20;

  static void Describe(Type<BreedingUiController>& type);
  /// The light of the result pad for a baby of that rarity.
  static Color PadLightFor(int rarity);
  /// What the host says of a baby of that rarity.
  static const char* CommentFor(int rarity);

  BreedingUiController();

  /// The screen of the scene, if any.
  static Weak<BreedingUiController> Find();

  State CurrentState() const { return currentState; }
  /// Decides the next state. The owner of a party first shares the pet that the step adds or removes.
  Promise<State> ChangeState(State current, Input input);
  /// Decides and commits the next state.
  Promise<> UpdateState(State current, Input input);
  BreedingRole Role() const;

  // Controls.
  void PetClickedOnInList(Ref<PlxPlayerAvatar> pet);
  /// The pet list names the card that was tapped.
  void PetClickedOnInList(Weak<MyPetsAvatarController> card);
  void PreviewClicked();
  void ClosePreview();
  void OnClaimPreviewPet(Ref<PlxPlayerAvatar> pet);
  void BreedWithTokensClicked();
  void BreedWithDiamondsClicked();
  void CloseClicked();
  void OnGoToNaming();
  void OnPetNameSelected();
  void TogglePreviewPanel();

  // The reveal's signals.
  void OnPetVisible();
  void OnDissolveSignal();
  void OnSitSignal();
  void OnEmoteSignal();
  void OnTimelineDone();

  /// Takes the pet off its pad; a guest only when the owner did (`onNotification`).
  void RemovePet(const Weak<PetBreedingPad>& pad, bool onNotification);
  Promise<> PlacePetOnPad(Weak<PetBreedingPad> pad, Ref<PlxPlayerAvatar> pet);
  void ClearPad(const Weak<PetBreedingPad>& pad);
  void UpdateUI(State state);
  void DisplayBreedingButtons(bool show);
  void DisplayPetList(bool show);
  void FinalizeDisplay(bool useTokens);
  void DisplayResult();
  void DisplayPreviewPanel(bool show, int view, bool force);
  /// The details view takes the panel's whole height; the party view ends above the chat dock that it opens.
  void LayOutPreviewPanel(int view);
  void OnClose();
  /// Called when the player gets a pet while the screen is open.
  void NewBredAvatar(Ref<PlxPlayerAvatar> pet);
  void OnPetAdded(Ref<PlxPlayerAvatar> pet, Ref<PlxPlayerVillager> villager);
  /// The answer of the "Keep Pet?" question.
  void ConfirmPet(bool isKeepingPet);
  /// Gives the HUD back, a moment after the screen has closed.
  void ClearPermissions();

  // At a party.
  /// Enters the party: the screen opens, as its owner or to watch.
  void Initialize(const Ref<QueueDetailsController>& party);
  void SubscribeParty(const Ref<QueueDetailsController>& party);
  void UnsubscribeParty(const Ref<QueueDetailsController>& party);
  void OnKindleNow();
  void OnLeaveNow();
  void OnSendCheer();
  void OnOwnerSet(PlxOID owner);
  void OnPlayerJoined(PlxOID player);
  void OnPlayerLeft(PlxOID player);
  void OnInstanceAdded(Weak<PartyQuestController> instance);
  void OnInstanceRemoved(PlxOID instance);
  void OnCurrentInstanceChanged(Weak<PartyQuestController> old, Weak<PartyQuestController> current);
  void OnSharedObjectAdded(Ref<PlxSynchronizableObject> shared);
  void OnSharedObjectRemoved(Ref<PlxSynchronizableObject> shared);
  void OnPartyEventCollected(Ref<PlxNotificationNotifyRequest> notice);
  void PrepareChat(bool show);
  void PreparePlayerList(bool show);
  void OnChatSendMessage(String text, int chatType);
  void SyncChatNotify(Ref<PlxClientNotify> push);
  void DisplayACheerIcon(PlxOID sender);
  void CheerIcon_OnAnimationEnd();
  void CleanCheers();
  /// Counts down from `seconds`, and then names the baby or closes the screen.
  void StartCountdown(int seconds);
  void KillTimer();
  void UpdateKindleLeaveStatus();
  int QueuePosition() const { return queuePosition; }
  /// "Next" for 1, then 2nd, 3rd, 4th and so on.
  static String Ordinal(int place);
  /// The text of a viewer counter.
  static String ViewersText(int count);
  /// "Time Left: " and the minutes and seconds.
  static String TimeLeftText(int seconds);

  // As a step of a guided path.
  bool DestinationFound(const Ref<Destination>& destination) override;
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> destination) override;
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> pointerData) override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // What the screen holds; public for the pads, the machine and tests.
  Ref<PlxPlayerAvatar> parent1;
  Ref<PlxPlayerAvatar> parent2;
  Ref<PlxPlayerAvatar> baby;
  bool isParent1Dirty = false;
  bool isParent2Dirty = false;
  bool breedingStarted = false;
  bool isPreviewMode = false;
  bool spectatorMode = false;
  bool goingToNextBaby = false;
  std::optional<bool> isKindleGala;
  Ref<QueueDetailsController> queueingContext;
  int queuePosition = -1;
  String analyticsContext = "Regular";
  int currentPreviewPanelState = 0;

  Weak<PetBreedingPad> petPad1;
  Weak<PetBreedingPad> petPad2;
  Weak<PetBreedingPad> resultPet;

 private:
  void SetInput(Input input, bool* dirtyFlag);
  void Show(const Weak<SceneObject>& object, bool shown) const;
  template <class C>
  void Show(const Weak<C>& component, bool shown) const {
    if (component) Show(component->Object(), shown);
  }
  /// The virtual cameras of the screen are found by name, enabled or not.
  static Weak<VirtualCamera> FindCamera(std::string_view name);
  void Camera(const char* name, bool on) const;
  void RestoreBreedingCam() const;
  void ResetScreen();
  void StartIntroduction();
  void PrepareBreeding();
  void Breed(bool useTokens);
  void BreedFailed();
  void ShowCost(List<Ref<PlxOIDIntPair>> cost);
  void ShowPreview(Ref<PlxPlayerAvatar> previewBaby, Ref<PlxPlayerAvatar> first, Ref<PlxPlayerAvatar> second);
  void LightResultPad(int rarity);
  void SaidAfter(float delay, const char* line);
  void Say(const char* line);
  void GoHomeQuestion();
  void GoHome(bool accepted);
  void MoveLocalPet();
  void MoveHost(const char* marker, Vector3 euler);
  int TokenCount() const;
  int Diamonds() const;
  Weak<SceneObject> BabyModel() const;
  void ParentsLookAt(const Weak<SceneObject>& target);
  void MarkChosenPets();
  void ShowProfile(PlxOID owner);
  void RefreshViewerCount();
  void RefreshPartyButtons();
  void LoadSharedPets();
  void OnNextBaby();
  void FadeOutPopIn();
  void ShowChatMenu(bool shown);
  void ShowInstructionsFirst();
  void DestroyPlayerList();
  void ClearChat();
  Routine Heartbeat();
  Routine Countdown(int seconds);
  Weak<PartyQuestController> Instance() const;
  PlxOID LocalPlayer() const;

  State currentState = State::OnClose;

  Weak<SceneObject> petList;
  Weak<SceneObject> petPad1Effects;
  Weak<SceneObject> petPad2Effects;
  Weak<SceneObject> adoptionPad;
  Weak<SceneObject> essenceParticles;
  Weak<SceneObject> confetti;
  Weak<TimelinePlayer> timeLine;
  Weak<SceneObject> breedButton;
  Weak<SceneObject> breedingPreview;
  Weak<Button> doneButton;
  Weak<SceneObject> closeButton;
  Weak<Label> breedCost;
  Weak<Label> tokens;
  Weak<SceneObject> tokensButton;
  Weak<SceneObject> kindleButton;
  Weak<NamePetUI> nameUI;
  Weak<QAPreviewPanel> previewPanel;
  Weak<Label> togglePreviewText;
  Weak<SceneObject> yourBabyIsImage;
  List<Weak<SceneObject>> hidePreviewPanelContent;
  List<Weak<SceneObject>> hidePreviewPanelPartyContent;
  Weak<Button> sendCheersButton;
  Weak<ProfileAvatar> profileAvatar;
  Weak<SceneObject> cheeringArea;
  Weak<KindleGalaChat> chat;
  Weak<KindleGalaPlayerList> playersListUI;
  Weak<Button> kindleNowButton;
  Weak<Button> leaveNowButton;
  List<Weak<Label>> viewersCountTexts;
  Weak<SceneObject> spectatorFrame;
  List<Weak<Label>> timers;

  Ref<Material> effect;
  Ref<StatsService> statsService;
  double timeWhenDialogOpened = 0;
  std::optional<float> defaultBreedingCamZoom;
  std::optional<float> defaultBreedingCamBabyZoom;
  /// The main camera's layers before the screen opened, given back when it closes.
  std::optional<int> worldCullingMask;
  PermissionSet permissions;
  RoutineHandle heartbeat;
  RoutineHandle countdown;
  Weak<SceneObject> popinTween;
  /// Where the chat dock was laid out.
  std::optional<std::pair<Vector2, Vector2>> dockOffsets;
  /// The chat dock's emoji bar, up at a party, reaches 220 units above the bottom of the screen: what the party shows
  /// in the dock's width ends a little higher.
  static constexpr float kAboveChatDock = 232;
  /// The top of the details panel on a wide screen; its party view keeps it on a squarer one.
  static constexpr float kPartyPanelTop = 104;
  struct RectLayout {
    Vector2 anchorMin, anchorMax, pivot, lower, upper;
  };
  /// Where the details panel was laid out: its party view stands above the chat dock instead.
  std::optional<RectLayout> previewPanelLayout;
};

}  // namespace pelluna
