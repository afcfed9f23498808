#pragma once

#include "core/async/Promise.h"
#include "world/characters/avatars/BaseAvatarController.h"

namespace pelluna {

class PlxItem;

/// Builds a dressed, animated model of one of the player's pets that is only there to be looked at, and previews
/// clothing on it.
class DisplayAvatarController : public BaseAvatarController {
 public:
  /// Yields the model, turned by `avatarRotation` degrees, or none when its animations fail.
  Promise<Weak<SceneObject>> SetAvatarData(Ref<PlxPlayerAvatar> data, int avatarRotation);
  Promise<Weak<SceneObject>> CreateDisplayAvatar(int initialRotation);
  Weak<IPetBehaviour> GetPetController() const { return controller; }
  /// Waits for the outfit to be set up first.
  void PreviewClothingItem(const Ref<PlxItem>& outfitItem);

  /// A model for show keeps no stats, so it asks no player for them.
  void Start() override {}

 private:
  Routine PreviewWhenDressed(Ref<PlxItem> outfitItem);
};

}  // namespace pelluna
