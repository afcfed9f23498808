#pragma once

#include "core/diagnostics/Failure.h"
#include "protocol/components/BaseController.h"
#include "world/characters/pets/IPetBehaviour.h"

namespace pelluna {

class PlayerAvatarController;

/// A ride-on item, which stands in for the behaviour of the pet that it carries.
class MobileObject : public BaseController, public IPetBehaviour {
 public:
  Weak<BaseController> ParentController() const override { return BaseController::ParentController(); }
  const Ref<PlxPlayerItem>& PlayerItem() const { return playerItem; }

  void SetRedirect(const Weak<IPetBehaviour>& redirect, const Ref<PlxPlayerItem>& item,
                   const Weak<PlayerAvatarController>& parent) {
    NotBuiltYet("vehicles");
  }
  void DisplayVehicleIcon(const Ref<PlxPlayerItem>& item, const Weak<PlayerAvatarController>& parent) {}
  bool ShouldDisplay(bool updated, PlxOID playerId, const Ref<PlxPlayerItem>& item) const { return true; }
  bool CanPlaceInCurrentHome(bool afterUnmounting) const { return false; }

 private:
  Ref<PlxPlayerItem> playerItem;
};

}  // namespace pelluna
