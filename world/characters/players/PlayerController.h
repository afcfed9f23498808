#pragma once

#include "client/shell/nodes/NodeController.h"
#include "core/async/Promise.h"
#include "world/characters/players/IPlayerController.h"

namespace pelluna {

class PlayerAvatarController;
class PlxActionState;
struct PlxOIDIntPair;
class PlxPlayerAvatar;
class PlxPlayerVillager;

/// One player who is present in the location. It owns an avatar object for each of their pets that is shown.
class PlayerController : public NodeController, public IPlayerController {
 public:
  using Pet = Ref<PlxPlayerAvatar>;
  using Avatar = Weak<PlayerAvatarController>;

  static void Describe(Type<PlayerController>& type);

  /// Whether this is anybody but the signed-in player.
  bool isSyncPlayer = false;

  void Init(const Ref<IPlayer>& record);
  /// None until the player's profile has arrived.
  Ref<IPlayer> GetPlayer() const override { return player; }
  Avatar GetPlayerAvatar(PlxOID petId);
  Avatar GetCurrentAvatar();

  /// Shows pets where the sync server has them.
  Promise<List<Avatar>> InstantiatePlayerAvatars(Ref<IPlayer> record, List<Ref<PlxPlayerVillager>> villagers);
  /// Builds the model anew if the pet is shown already. Yields none for a baby without a seat.
  Promise<Avatar> InstantiatePlayerAvatar(const Pet& pet, Vector3 position, Quaternion rotation,
                                          const Ref<PlxOIDIntPair>& seat = nullptr,
                                          const List<Ref<PlxActionState>>& actionStates = {});
  /// At its stored place.
  Promise<> InstantiatePlayerAvatar(Pet pet, Vector3 offset);
  /// Leaves out the pets that have a model already.
  Promise<> InstantiateInactivePlayerAvatars(const List<Pet>& pets, PlxOID currentPetId, Vector3 offset);
  Promise<> InstantiateInactivePlayerAvatars(const List<Pet>& pets, Vector3 offset, bool includingActive);

  void RemoveInactiveAvatars(PlxOID currentPetId, const List<Pet>& pets);
  void RemoveInactivePlayerAvatars(const List<Pet>& pets);
  /// Takes the pet out of the player's record too, if that agrees.
  bool RemovePlayerAvatar(const Pet& pet);
  /// Returns how many avatars are left.
  int RemovePlayerAvatar(PlxOID petId);
  Promise<bool> AddPlayerAvatar(const Pet& pet);

  /// Without `previousPet` the record's current pet is meant. A pet that is not shown yet takes the previous one's
  /// seat, or else stands at `place` or where that one stood.
  Promise<bool> SwitchActiveAvatar(Pet newPet, Pet previousPet = nullptr, Weak<SceneObject> place = nullptr);
  Promise<Pet> SaveCurrentAvatarPosition();
  Promise<Pet> SaveHomeAvatarPosition(const Avatar& avatar);

  /// "Shopping", "Dressing" and the like, for the others to see. None clears it.
  void SetBusyStatus(const String& status);

 private:
  PlxOID CurrentPetId() const;
  Promise<> SwitchAtHome(Pet newPet, Avatar previous);
  Promise<> ReplaceAvatar(Pet newPet, Avatar previous, Weak<SceneObject> place);
  Promise<bool> PrepareOwnReplacement(Pet newPet, Avatar previous);
  void Player_OnPlayerAvatarAdded(Pet pet, Ref<PlxPlayerVillager> villager);
  void Player_OnPlayerAvatarRemoved(Pet pet);

  Ref<IPlayer> player;
};

}  // namespace pelluna
