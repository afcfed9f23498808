#pragma once

#include "world/characters/avatars/BaseAvatarController.h"

namespace pelluna {

class IPlayer;

/// The player's pet as a model in a game's own scene: dressed, but with no movement, physics or collisions. It sends
/// "InitPet" (with itself) or "InitPetFailed" upwards.
class BaseGameAvatar : public BaseAvatarController {
 public:
  void Start() override;

  /// Shows that player's current pet, in place of any other.
  Promise<> InitPlayerAvatar(Ref<IPlayer> player);
  const Weak<SceneObject>& Avatar() const { return avatar; }

 protected:
  /// The model is in place; its clothes may still be on their way.
  virtual void OnAvatarLoaded();
  virtual void OnAvatarFailedToLoad();

 private:
  Promise<> Dress();
};

/// One that waits to be told whose pet to show.
class OtherGameAvatar : public BaseGameAvatar {
 public:
  void Start() override {}
};

}  // namespace pelluna
