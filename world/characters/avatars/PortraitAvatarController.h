#pragma once

#include "client/shell/pets/PetAnimations.h"
#include "world/characters/avatars/BaseAvatarController.h"

namespace pelluna {

/// The pet inside a portrait. It mirrors what the player's pet does in the world.
class PortraitAvatarController : public BaseAvatarController {
 public:
  /// Keeps it from following the pet in the world.
  bool doNotSubscribe = false;

  void EnableThoughtNotification(bool enable);
  /// The same for the pets that portraits make from now on, as one does whose pet is still loading, or that comes
  /// after a game has begun.
  static void EnableThoughtNotificationOfNewPets(bool enable);
  /// Passes the food on to the pet in the world.
  void ConsumeFood(const Ref<PlxPlayerItem>& food);
  void ReactToPetAnimationState(AnimationState state);
  void ReactToPetAnimationAccent(AnimationAccent accent);
  void ReactToAwards(bool happy);

  void CreateAvatar() override;
  void Start() override;

 protected:
  /// The pet with the portrait's behaviour in place of its walking one.
  Ref<Template> ModelFor(const Ref<Template>& downloaded) override;

 private:
  Promise<> BuildAvatar();
};

}  // namespace pelluna
