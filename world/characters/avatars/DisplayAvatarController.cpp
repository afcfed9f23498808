#include "world/characters/avatars/DisplayAvatarController.h"

#include "core/diagnostics/Failure.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"

namespace pelluna {

PELLUNA_COMPONENT(DisplayAvatarController);

Promise<Weak<SceneObject>> DisplayAvatarController::SetAvatarData(Ref<PlxPlayerAvatar>, int) {
  NotBuiltYet("display models of pets");
  throw Rejected();
  co_return nullptr;
}

}  // namespace pelluna
