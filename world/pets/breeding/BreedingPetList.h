#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class Label;
class PlxPlayerAvatar;
class Template;

/// The player's pets that may breed, one row each. A tap on a row tells the screen above ("PetClickedOnInList").
class BreedingPetList : public BaseController {
 public:
  static void Describe(Type<BreedingPetList>& type);

  /// Grown, with kindles left, and of a species that breeds.
  static bool MayBreed(const PlxPlayerAvatar& pet);

  void Refresh();
  /// Marks the rows of the pets on the pads.
  void MarkChosen(Ref<PlxPlayerAvatar> first, Ref<PlxPlayerAvatar> second);

  void OnEnable() override;

 private:
  Weak<SceneObject> content;
  Ref<Template> rowTemplate;
};

/// One row of the list.
class BreedingPetListRow : public BaseController {
 public:
  static void Describe(Type<BreedingPetListRow>& type);

  void SetData(const Ref<PlxPlayerAvatar>& pet);
  void SetChosen(bool chosen);
  void OnClick();

  Ref<PlxPlayerAvatar> pet;

 private:
  Weak<Label> petName;
  Weak<Label> details;
  Weak<SceneObject> chosenMark;
};

}  // namespace pelluna
