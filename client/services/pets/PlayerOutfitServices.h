#pragma once

#include "client/services/collection/ServiceCollectionManager.h"
#include "protocol/model/collections/IOutfitCollection.h"
#include "protocol/model/pets/PlxPlayerAvatarOutfit.h"

namespace pelluna {

/// The saved outfits of one pet. The pet's record makes and keeps it.
class PlayerOutfitServices : public ServiceCollectionManager<PlxPlayerAvatarOutfit, IOutfitCollection> {
 public:
  /// Makes outfit number 1.
  Promise<Ref<PlxPlayerAvatarOutfit>> TryCreateDataObject() override;
  Promise<bool> SetCurrentOutfit(Ref<PlxPlayerAvatarOutfit> outfit) override;
  void Cleanup() override;

 private:
  Promise<> Initialize() override;
};

}  // namespace pelluna
