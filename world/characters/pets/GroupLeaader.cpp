/*
 * Runs a routine that waits ten seconds at a time and, if the component is enabled, sends the
 * player's other pets to places behind the current one.
 */
#include "world/characters/pets/GroupLeaader.h"

#include "client/shell/pets/IPetBehaviour.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/IPlayer.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/players/PlayerController.h"

namespace pelluna {

PELLUNA_COMPONENT(GroupLeaader);

void GroupLeaader::Start() { StartRoutine(KeepFormation()); }

Routine GroupLeaader::KeepFormation() {
  while (true) {
    co_await Seconds(10);
    if (IsEnabled()) LineUp();
  }
}

void GroupLeaader::LineUp() {
  const auto player = GetComponent<PlayerController>();
  const Weak<PlayerAvatarController> leader = player && player->GetPlayer() ? player->GetCurrentAvatar() : nullptr;
  // A pet that is mounted, or has no avatar object yet, leads nobody.
  if (!leader || !leader->avatar || leader->GetMountingPoint()) return;
  Vector3 place = leader->avatar->Position();
  for (const Weak<SceneObject>& object : player->GetObjects()) {
    const auto pet = object ? object->GetComponent<PlayerAvatarController>() : nullptr;
    if (!pet || pet == leader || !pet->controller || pet->PlayerAvatar->state == PlxAvatar::STATE_BABY) continue;
    // The place moves on with each pet that is sent: the first goes one forward length behind the
    // leader, the second two. Skipped pets, such as babies, leave no gap.
    place -= leader->avatar->Forward();
    pet->controller->Move(place);
  }
}

}  // namespace pelluna
