#pragma once

#include "protocol/components/BaseController.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"

namespace pelluna {

/// The list of the player's babies.
class MyBabiesController : public BaseController {
 public:
  /// Opens "UI/Controls/StrollerBabySelect". The callback gets whether a baby was chosen, and which.
  static void ChooseForStroller(const CallbackDelegate<bool, Ref<PlxPlayerAvatar>>& callback);
};

}  // namespace pelluna
