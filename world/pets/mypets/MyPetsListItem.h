#pragma once

#include "core/async/Promise.h"
#include "core/time/TimeSpan.h"
#include "protocol/model/PlxOID.h"
#include "world/pets/panels/UIAvatarPanel.h"

namespace pelluna {

class Button;
class Image;
class PlxItem;
class PlxPlayerAvatar;
class RenderTarget;
class Texture;

/// A row of the my-pets list: a snapshot of the pet, its stats or growth, its last play, its daycare countdown and
/// the same actions as the podium. The snapshot is taken once for each pet and life stage and kept as a file.
class MyPetsListItem : public UIAvatarPanel {
 public:
  static void Describe(Type<MyPetsListItem>& type);

  void SetAvatarData(const Ref<PlxPlayerAvatar>& pet, Deferred<> work);
  void ClearData();
  void BuildItem(Deferred<> work);

  void PlacePetClicked() { Tell("PlacePet"); }
  void PlayWithPetClicked() { Tell("PlayWithPet"); }
  void GrowPetClicked() { Tell("GrowPet"); }
  void SwitchPetClicked() { Tell("ChangeActivePet"); }
  void DaycareClicked() { Tell("SendToDaycare"); }
  void PetInStrollerClicked() { Tell("GoToStroller"); }

  void OnPlayerAvatarStateChange(int oldState, int newState, PlxOID ownerId);
  void PlayerAvatar_OnPlayerAvatarDaycareTypeChanged(int oldType, int newType, PlxOID ownerId);
  void CheckDayCareButton(const List<Ref<PlxItem>>& items);
  bool Growable() const;
  void UpdateMessage();

  /// The texts of the growth tooltip.
  static String GrowthTooltip(const PlxPlayerAvatar& pet);
  /// "01:05 " or "Coming back from daycare.".
  static String DaycareText(TimeSpan left);
  static String PicturePath(const PlxPlayerAvatar& pet);

  const Ref<PlxPlayerAvatar>& GetPlayerAvatar() const { return PlayerAvatar; }
  const Weak<SceneObject>& DisposableCamera() const { return disposableCamera; }
  bool IsTakingPicture() const { return static_cast<bool>(ioRoutine); }

  int arrayIndex = 0;

  void OnDestroy() override { ClearData(); }

 private:
  void Tell(std::string_view message);
  static void EnableButton(const Weak<Button>& button, bool on);
  static void ShowObject(const Weak<SceneObject>& object, bool shown);
  void HideButtons();
  void ShowButtons();
  void ShowGrowButton();
  Promise<> CheckHolder(Ref<PlxPlayerAvatar> pet);
  Routine DayCareCountdown();
  void GetPetImage(Deferred<> work);
  Promise<> LoadModel(Ref<PlxPlayerAvatar> pet, String path, Deferred<> work);
  Routine FinalizeImage(PlxOID petId, String path, Deferred<> work);
  Routine SettleNextFrame(Deferred<> work);
  void ShowPicture(const Ref<Texture>& picture);
  void StopPicture();

  Weak<Label> petName;
  Weak<Label> happinessText;
  Weak<Label> hungerText;
  Weak<Label> energyText;
  Weak<Label> petcareText;
  Weak<Label> lastPlayedText;
  Weak<Label> atDaycareText;
  Weak<Button> switchPetButton;
  Weak<Button> growBabyButton;
  Weak<Button> growKidButton;
  Weak<Button> playWithBabyButton;
  Weak<Button> placeBabyButton;
  Weak<Button> dayCareButton;
  Weak<SceneObject> inDaycare;
  Weak<SceneObject> activePet;
  Weak<SceneObject> lastPlayed;
  Weak<SceneObject> activeKidDayCare;
  Weak<SceneObject> meters;
  Weak<SceneObject> growth;
  List<Weak<SceneObject>> loading;
  Weak<SceneObject> babyIcons;
  Weak<SceneObject> kidIcons;
  Weak<SceneObject> inStroller;
  Weak<SceneObject> hasStroller;
  Weak<Image> babyGrowthFill;
  Weak<Image> kidGrowthFill;
  Weak<Image> bonusGrowthFill;
  Weak<Label> generation;
  Weak<RawPicture> rarity;
  Weak<RawPicture> petImage;

  RoutineHandle ioRoutine;
  /// The deferred of the picture under way, settled when the row is refilled first.
  Deferred<> ioWork{nullptr};
  Weak<SceneObject> disposableCamera;
  int resSize = 150;
  /// Fits the models of the three life stages to the snapshot's camera.
  float modelFactor = 1;
  Ref<RenderTarget> rt;
  RoutineHandle countdownTimer;
  Ref<PlxPlayerAvatar> PlayerAvatar;
};

}  // namespace pelluna
