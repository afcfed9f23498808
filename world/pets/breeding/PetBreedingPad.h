#pragma once

#include "world/characters/avatars/BaseAvatarController.h"

namespace pelluna {

/// One of the breeding screen's pads: a pet posed on it, still and looking ahead. A parent reports a tap on it.
class PetBreedingPad : public BaseAvatarController {
 public:
  /// Resolves once the model stands on the pad; its animations may still be on the way.
  Promise<> ShowAvatar(Ref<PlxPlayerAvatar> pet);
  /// The tap that a parent's model reports.
  void ObjectClicked();

  static void Describe(Type<PetBreedingPad>& type);
  /// A pad gets its pets from the screen, and keeps no statistics of them.
  void Start() override;

 private:
  void Pose(Ref<PlxPlayerAvatar> pet);
};

}  // namespace pelluna
