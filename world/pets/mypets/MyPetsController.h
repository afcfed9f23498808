/*
 * Declares the window's controller: the operations that buttons, rows and the podium call, the
 * references to its layout, and the little state it keeps between calls. The public handlers
 * either read the pet on the podium or receive one, and the private coroutines do the work that
 * has to wait. Two flags carry state from one animation to the next step: AccentPanelVisible for
 * the sliding panel and growAfterSwitch for a growth that waits for the podium.
 */
#pragma once

#include "client/shell/nodes/NodeController.h"
#include "core/text/Enum.h"
#include "protocol/model/PlxOID.h"
#include "world/characters/players/IPlayerController.h"

namespace pelluna {

class AccentPanel;
class Button;
class FamilyScoreController;
class Image;
class InputField;
class Label;
class MyPetsAvatarController;
class MyPetsCert;
class MyPetsListView;
class OkCancelUIScript;
class PetList;
class PlxItem;
class PlxPlayerAvatar;
class PodiumController;
class RawPicture;

/// The my-pets window: one pet at a time on a podium with a strip of cards, or all of them as a list of rows, and
/// what the player can do with a pet from there.
class MyPetsController : public NodeController, public IPlayerController {
 public:
  // The position of each value is what gets stored, with 1 read back as the list, so reordering
  // them would change the meaning of saved settings.
  PELLUNA_ENUM(ViewMode, PetView, ListView);
  // Key of the stored setting; under another name the saved choice is no longer found and the pets
  // view opens.
  static constexpr const char* kPreferredView = "PreferredMyPetsView";
  static constexpr const char* kPodium = "UI/Controls/InWorldPetPodium";
  static constexpr const char* kDaycareWindow = "UI/Controls/MyPets/DaycareWindow";

  static void Describe(Type<MyPetsController>& type);

  Ref<IPlayer> GetPlayer() const override;

  void OnListViewClicked(bool track);
  void OnPetsViewClicked(bool track);
  // With no pet on the podium GetPetData gives null, which each of the five methods called from
  // here answers by doing nothing.
  void PlacePetClicked() { PlacePet(GetPetData()); }
  void PlayWithPetClicked() { PlayWithPet(GetPetData()); }
  void GrowPetClicked() { GrowPet(GetPetData()); }
  void SwitchPetClicked() { ChangeActivePet(GetPetData()); }
  void DaycareClicked() { SendToDaycare(GetPetData()); }
  void ShowPetCert();
  void ShowPetAccents();

  void PetClickedOnInList(Weak<MyPetsAvatarController> card);
  void PetStateChanged(Ref<PlxPlayerAvatar> pet);
  void PlacePet(Ref<PlxPlayerAvatar> pet);
  void PlayWithPet(Ref<PlxPlayerAvatar> pet);
  void GrowPet(Ref<PlxPlayerAvatar> pet);
  void ChangeActivePet(Ref<PlxPlayerAvatar> pet);
  void SendToDaycare(Ref<PlxPlayerAvatar> pet);
  void GoToStroller(Ref<PlxPlayerAvatar> baby);

  // Calls that report back from the podium and the pet on it, both of which are handed a reference
  // to this controller.
  void PodiumPetStateChange();
  void PodiumPetGrowthAnimationEnd(Ref<PlxPlayerAvatar> pet);
  void TweenComplete();
  void PodiumPetReady();
  void PetWasChangedWeAreClosing(Ref<PlxPlayerAvatar> oldPet, Ref<PlxPlayerAvatar> newPet);

  void SetSelectedAvatar(const Ref<PlxPlayerAvatar>& pet);
  void ShowSideButtons(const Ref<PlxPlayerAvatar>& pet);
  // items holds the template of the pet's holder, or the stroller it wears, or nothing.
  void CheckDayCareButton(const Ref<PlxPlayerAvatar>& pet, const List<Ref<PlxItem>>& items);
  void ShowGrowButton(const Ref<PlxPlayerAvatar>& pet);
  void SetButtonsEnabled(bool value);
  void OnOkaySendClicked(Ref<PlxPlayerAvatar> pet);

  Ref<PlxPlayerAvatar> GetPetData() const;
  PlxOID GetPlayerAvatarId() const;
  ViewMode CurrentViewMode() const { return currentViewMode; }
  const Weak<PodiumController>& Podium() const { return podiumController; }

  void OnEnable() override;
  void OnDestroy() override;

 private:
  static void EnableButton(const Weak<Button>& button, bool on);
  static void ShowMark(const Weak<SceneObject>& mark, bool shown);
  static bool IsActivePet(const PlxPlayerAvatar& pet);
  static bool BeenInDaycareToday(const PlxPlayerAvatar& pet);
  static bool InPetsBuilding(const PlxPlayerAvatar& pet);
  void SetPreferredView(ViewMode mode);
  void HideSideButtons();
  void SetLeftSide(const Ref<PlxPlayerAvatar>& pet);
  void ShowInWorldPet(const Ref<PlxPlayerAvatar>& pet);
  void ShowSwitchPetButton(const Ref<PlxPlayerAvatar>& pet);
  // The coroutines take their pet by value, because a reference might no longer be valid when they
  // resume after a wait.
  Promise<> DoGrowPet(Ref<PlxPlayerAvatar> pet);
  Promise<> SendPet(Ref<PlxPlayerAvatar> pet);
  Promise<> CheckHolder(Ref<PlxPlayerAvatar> pet);
  Promise<> CheckGrowable(Ref<PlxPlayerAvatar> pet);
  Promise<> PushStroller(Ref<PlxPlayerAvatar> baby);
  void OnShowPetAccentsComplete();
  /// Reveals the rare looks of the pet around it while the looks are open, or puts them away for none.
  void RevealLooks(const Ref<PlxPlayerAvatar>& pet);
  void OnEasingComplete();
  void Test();
  void Close();

  // The layout references are weak and may be unset, so code tests them before use.
  Weak<SceneObject> accentPanel;
  Weak<SceneObject> rightPanel;
  Weak<OkCancelUIScript> okCancelScript;
  Weak<Label> membershipExpiry;
  Weak<Label> memberStatus;
  Weak<Label> numberOfPets;
  Weak<Label> joinedDate;
  Weak<Button> certButton;
  Weak<MyPetsCert> petCert;
  Weak<Label> petName;
  Weak<RawPicture> rarityIcon;
  Weak<Label> generation;
  Weak<PetList> petList;
  Weak<FamilyScoreController> familyScoreController;
  Weak<Button> featureButton;
  Weak<SceneObject> heartMeter;
  Weak<SceneObject> babyGrowth;
  Weak<Image> growthMeter;
  Weak<SceneObject> babyLook;
  Weak<SceneObject> childLook;
  Weak<SceneObject> petListGO;
  Weak<Button> listViewButton;
  Weak<MyPetsListView> listView;
  Weak<InputField> listViewSearch;
  Weak<SceneObject> listViewNumPets;
  Weak<Button> switchPetButton;
  Weak<Button> growBabyButton;
  Weak<Button> growKidButton;
  Weak<Button> playWithBabyButton;
  Weak<Button> placeBabyButton;
  Weak<Button> dayCareButton;
  Weak<SceneObject> inDaycare;
  Weak<SceneObject> inStroller;
  Weak<SceneObject> hasStroller;
  Weak<AccentPanel> looksReveal;

  // These three are not part of the layout: OnEnable and ShowInWorldPet fill them, and OnDestroy
  // destroys the two scene objects.
  Weak<SceneObject> podiumPet;
  Weak<PodiumController> podiumController;
  Weak<SceneObject> podium;

  Vector3 podiumPos{-15, 50, -15};
  // Used in both directions, so opening and closing the panel cancel out.
  int rightPanelSlideDistance = 550;

  // Changes at the end of a slide; while the panels move it still tells the earlier state.
  bool AccentPanelVisible = false;
  ViewMode currentViewMode = ViewMode::PetView;
  // Set by GrowPet and cleared by TweenComplete.
  bool growAfterSwitch = false;
  // A strong reference, so the pet last confirmed for daycare stays available to Test.
  Ref<PlxPlayerAvatar> avatarToSend;
};

}  // namespace pelluna
