#include "world/pets/babies/MyBabiesController.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

void MyBabiesController::ChooseForStroller(const CallbackDelegate<bool, Ref<PlxPlayerAvatar>>& callback) {
  NotBuiltYet("choosing a baby for the stroller");
  callback(false, nullptr);
}

}  // namespace pelluna
