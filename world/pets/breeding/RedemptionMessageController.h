#pragma once

#include "client/shell/dialogs/SystemMessageController.h"

namespace pelluna {

class PlxPlayerAvatar;

/// A system message that also holds a pet: the one that the player is asked about, and that the answer refers to.
class RedemptionMessageController : public SystemMessageController {
 public:
  static void Describe(Type<RedemptionMessageController>& type);

  /// The dialog of that kind that shows now, if any.
  static Weak<RedemptionMessageController> Find();

  void SetPetData(Ref<PlxPlayerAvatar> shown);
  Ref<PlxPlayerAvatar> GetPetData() const { return playerAvatar; }

 private:
  /// Where the pet is shown: its picture, if it carries a RenderTexturePet, and its name.
  Weak<SceneObject> pet;
  Ref<PlxPlayerAvatar> playerAvatar;
};

}  // namespace pelluna
