#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class InputField;
class Label;
class Toggle;

/// Asks for a pet's name and gender, and tells the screen above it when the server's word filter has let the name
/// through ("OnPetNameSelected").
class NamePetUI : public BaseController {
 public:
  static void Describe(Type<NamePetUI>& type);

  String PetsName() const;
  /// 0 for a boy, 1 for a girl or when neither is chosen.
  int Gender() const;

  void OnNextClick();
  void OnNameChanged(String name);
  void OnMaleChanged(bool on);
  void OnFemaleChanged(bool on);
  void OnBack();

  void OnEnable() override;

 private:
  void Show(const Weak<SceneObject>& object, bool shown) const;

  Weak<InputField> PetName;
  Weak<Toggle> MaleGender;
  Weak<Toggle> FemaleGender;
  Weak<SceneObject> errorPanel;
  Weak<SceneObject> errorPetName;
  Weak<SceneObject> errorGender;
  Weak<Label> errorTextField;
  Weak<SceneObject> doneButton;
  String errorString;
  bool isNameDirty = false;
};

}  // namespace pelluna
