/*
 * Holds four lists of scene objects, of which the one for the current state is shown, and
 * remembers that state for derived handlers.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "world/characters/vehicles/IVehicleStateHandler.h"

namespace pelluna {

/// Shows the parts of a vehicle that belong to its state.
class BaseVehicleHandler : public Component, public IVehicleStateHandler {
 public:
  static void Describe(Type<BaseVehicleHandler>& type);

  void OnStateChange(MobileObjectState newState) override;
  void OnMoving(float) override {}

 protected:
  // Until the base `OnStateChange` has run, this is still the state before the change.
  MobileObjectState CurrentState() const { return currentState; }

 private:
  using Parts = std::vector<Weak<SceneObject>>;

  // Passes over parts that are gone.
  static void EnableList(bool enabled, const Parts& list);
  void ShowOnly(const Parts& shown) const;

  Parts idleActiveList;
  Parts stoppedActiveList;
  Parts movingSlowActiveList;
  Parts movingFastActiveList;
  MobileObjectState currentState = MobileObjectState::NotInitialized;
};

}  // namespace pelluna
