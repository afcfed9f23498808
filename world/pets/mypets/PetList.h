#pragma once

#include "world/pets/mypets/PetListBase.h"

namespace pelluna {

class Button;
class InputField;
class Label;
class MyPetsAvatarController;

/// A strip of pet cards, the last played first, from which the player picks a pet.
class PetList : public PetListBase {
 public:
  static void Describe(Type<PetList>& type);

  void OnEnable() override;
  void Init() override;
  Promise<> GetAvatars(GetAvatarsType type) override;
  void OnAvatarsReceived() override;
  void PetCardsFinishedBuilding() override;
  void BuildPetCard(const Ref<PlxPlayerAvatar>& pet, int index, Deferred<> work) override;

  /// Gives the active pet the present time as its last play, and the others that have none 1 January 2000, in the
  /// shared records; then orders by last play, latest first, keeping the order of equal times.
  Pets SortAvatars(const Pets& list, const String& filter) const;
  static bool MayBreed(const PlxPlayerAvatar& pet);
  static bool Matches(const PlxPlayerAvatar& pet, const String& filter);

  void SelectPetCard(Ref<PlxPlayerAvatar> pet);
  void SetSelectedAvatar(const Ref<PlxPlayerAvatar>& pet);
  void ShowAvatar(const Ref<PlxPlayerAvatar>& pet);
  void MarkPetsSelectedForBreeding(const Ref<PlxPlayerAvatar>& pet1, const Ref<PlxPlayerAvatar>& pet2);
  void FilterAvatars(String filter);
  void OnNextButton();
  void OnPreviousButton();
  void SetComponentActive(bool value) { allowSelect = value; }
  void HidePetSearch(bool visible);
  void HidePetCount(bool visible);
  void DisablePaging();
  void UpdatePagingButtons();

  bool autoSelectCurrentPet = true;
  bool showBreedingUI = false;
  bool babiesOnly = false;
  bool adultsOnly = false;
  bool showGrowthInfo = false;
  bool allowSelect = true;

 private:
  void DestroyCards();
  Routine Page(int step);

  Weak<InputField> seachField;
  Weak<SceneObject> numberOfPets;
  Weak<Button> nextButton;
  Weak<Button> previousButton;
  Weak<MyPetsAvatarController> myPetsAvatarController;
  Weak<SceneObject> myPetAvatarCard;
};

}  // namespace pelluna
