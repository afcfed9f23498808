#pragma once

#include "client/session/ServiceManager.h"
#include "protocol/messages/commands/pets/PlxBreedAvatarSvc.h"

namespace pelluna {

/// What breeding two pets would cost and give. The pet collection does the breeding itself.
class BreedingServices : public ServiceManager {
 public:
  /// Pairs of a currency or item and an amount.
  Promise<List<Ref<PlxOIDIntPair>>> CostEstimate(Ref<PlxPlayerAvatar> first, Ref<PlxPlayerAvatar> second);
  Answer<PlxBreedAvatarSvc> GetPreviewAvatar(Ref<PlxPlayerAvatar> first, Ref<PlxPlayerAvatar> second, bool isPlush);
};

}  // namespace pelluna
