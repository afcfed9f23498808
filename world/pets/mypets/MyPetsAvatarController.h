#pragma once

#include "core/math/Color.h"
#include "protocol/model/PlxOID.h"
#include "world/characters/avatars/BaseAvatarController.h"

namespace pelluna {

class Image;
class Label;
class RawPicture;

/// Builds and keeps the model of one of the player's pets for the pet screens: a small one inside a pet card, or the
/// full-size one that the my-pets podium shows, which plays its growth there.
class MyPetsAvatarController : public BaseAvatarController {
 public:
  static Color DisabledTint() { return {0.5f, 0.5f, 0.5f, 1}; }

  static void Describe(Type<MyPetsAvatarController>& type);

  bool DisplayDaycareSign() const override { return false; }

  void SetAvatarData(const Ref<PlxPlayerAvatar>& pet);
  void BuildPetCard(bool showBreedingInfo, bool disabled, bool growthInfo);
  void CreateAvatar() override;
  void InitCreateAvatar(bool forPodium);
  void UnloadAvatar();
  void DisableAvatar();
  void ShowSelected(bool shown);
  void ShowActiveMarker(bool shown);
  void ShowSelectedForBreeding(bool shown);
  void ShowGrowthMeter();
  void ActOnPetClicked();
  void OnPlayerAvatarStateChange(int oldState, int newState, PlxOID ownerId) override;
  void PlayerAvatar_OnPlayerAvatarDaycareTypeChanged(int oldType, int newType, PlxOID ownerId);

  bool IsForUI() const { return isForUI; }
  bool IsDisabled() const { return isDisabled; }
  bool IsVisible() const { return isVisible; }
  void SetVisible(bool value) { isVisible = value; }
  void SetCardModelScale(float value) { cardModelScale = value; }

  void OnDestroy() override;

 private:
  static PlxOID LoggedInPlayer();
  Promise<> BuildModel();
  Promise<> GrowOnPodium(int newState);
  static void Show(const Weak<SceneObject>& object, bool shown);

  Weak<SceneObject> selectedMark;
  Weak<SceneObject> familyScore;
  Weak<SceneObject> growthMeter;
  Weak<Image> growthMeterFill;
  Weak<SceneObject> petCareHeart;
  Weak<Image> petCareHeartFill;
  Weak<SceneObject> notPlacedIndicator;
  Weak<SceneObject> activePetMarker;
  Weak<SceneObject> breedingNum;
  Weak<SceneObject> breedingSelected;
  Weak<SceneObject> atDaycare;
  Weak<Label> generation;
  Weak<RawPicture> rarity;
  bool isForBreeding = false;
  bool isForUI = false;
  bool isDisabled = false;
  bool isVisible = false;
  bool showGrowthInfo = false;
  /// The size of the model in a card, which suits the card's layout.
  float cardModelScale = 250;
};

}  // namespace pelluna
