/*
 * Loads a pet's model into a game's scene, stops what would move it, and then dresses it. Start
 * does this for the session's own player, while OtherGameAvatar waits for a call to
 * InitPlayerAvatar. The outcome is sent up the scene tree as a message.
 */
#include "minigames/frame/BaseGameAvatar.h"

#include "client/session/SessionManager.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/IPlayer.h"
#include "protocol/model/players/PlxPlayer.h"

namespace pelluna {

PELLUNA_COMPONENT(BaseGameAvatar);
PELLUNA_COMPONENT(OtherGameAvatar);

void BaseGameAvatar::Start() {
  if (GetSessionContext()) InitPlayerAvatar(GetSession()->Player());
}

Promise<> BaseGameAvatar::InitPlayerAvatar(Ref<IPlayer> player) {
  const Ref<PlxPlayerAvatar> pet = player ? player->GetCurrentPlayerAvatar() : nullptr;
  if (!pet) co_return OnAvatarFailedToLoad();
  SetId(pet->oid);
  PlayerAvatar = pet;
  // Emptying the member here lets the test of `avatar` below tell whether a new model came.
  Destroy(std::exchange(avatar, nullptr));

  const bool made = co_await InstantiateAvatar(pet->state, true).Succeeds();
  // The component may be destroyed during the wait, so this comes before any use of its members.
  if (IsDestroyed()) co_return;
  if (!made || !avatar) co_return OnAvatarFailedToLoad();

  if (const auto agent = avatar->GetComponent<NavAgent>()) agent->SetEnabled(false);
  if (const auto body = avatar->GetComponent<RigidBody>()) body->SetKinematic(true);
  avatar->SetTag("Untagged");
  avatar->SetLocalPosition(Vector3::Zero());
  avatar->SetLocalScale(Vector3::One());
  // Not awaited: OnAvatarLoaded follows without waiting for the clothes.
  Dress();
  OnAvatarLoaded();
}

Promise<> BaseGameAvatar::Dress() {
  co_await DressAvatar().Succeeds();
  if (IsDestroyed()) co_return;
  co_await LoadAvatarOutfit().Succeeds();
  if (IsDestroyed()) co_return;
  // Comes after the outfit so that colliders the clothes brought along are switched off too.
  for (const Weak<Collider>& collider : FindAllInChildren<Collider>()) collider->SetEnabled(false);
}

void BaseGameAvatar::OnAvatarLoaded() { Object()->SendUp("InitPet", Weak<BaseGameAvatar>(this)); }

void BaseGameAvatar::OnAvatarFailedToLoad() { Object()->SendUp("InitPetFailed"); }

}  // namespace pelluna
