#pragma once

#include "protocol/components/BaseController.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"

namespace pelluna {

class Button;
class MyPetsAvatarController;

/// The dialog in which the player chooses which baby rides in the stroller that the active pet pushes.
class MyBabiesController : public BaseController {
 public:
  using Chosen = CallbackDelegate<bool, Ref<PlxPlayerAvatar>>;
  static constexpr const char* kDialog = "UI/Controls/StrollerBabySelect";

  static void Describe(Type<MyBabiesController>& type);

  /// Opens the dialog. The callback gets whether a baby was chosen, and which.
  static void ChooseForStroller(const Chosen& callback);
  void SetCallback(const Chosen& value) { callback = value; }
  void PetClickedOnInList(Weak<MyPetsAvatarController> card);
  void OnSubmit();
  /// The baby's record as it rides in the first stroller among the clothes; none when there is no stroller.
  static Ref<PlxPlayerAvatar> InStroller(const Ref<PlxPlayerAvatar>& baby, const List<Ref<PlxPlayerItem>>& clothes);

  void OnCreate() override;

 private:
  void Close();

  Weak<Button> choose;
  PlxOID selectedPetId;
  Chosen callback;
};

}  // namespace pelluna
