#pragma once

#include "protocol/model/collections/ICollectionManager.h"

namespace pelluna {

class PlxPlayerAvatarOutfit;

/// The saved outfits of one pet.
class IOutfitCollection : public ICollectionManager<PlxPlayerAvatarOutfit> {
 public:
  /// Yields whether the server agreed.
  virtual Promise<bool> SetCurrentOutfit(Ref<PlxPlayerAvatarOutfit> outfit) = 0;
};

}  // namespace pelluna
