/*
 * Switches the parts of a vehicle on and off by its state: a change to any state but
 * `NotInitialized` shows that state's list and hides the other three.
 */
#include "world/characters/vehicles/BaseVehicleHandler.h"

namespace pelluna {

PELLUNA_COMPONENT(BaseVehicleHandler);

void BaseVehicleHandler::Describe(Type<BaseVehicleHandler>& type) {
  using Self = BaseVehicleHandler;
  type.Field("idleActiveList", &Self::idleActiveList).Field("stoppedActiveList", &Self::stoppedActiveList);
  type.Field("movingSlowActiveList", &Self::movingSlowActiveList)
      .Field("movingFastActiveList", &Self::movingFastActiveList);
}

void BaseVehicleHandler::OnStateChange(MobileObjectState newState) {
  switch (newState) {
    case MobileObjectState::Stopped: ShowOnly(stoppedActiveList); break;
    case MobileObjectState::Idle: ShowOnly(idleActiveList); break;
    case MobileObjectState::MovingSlow: ShowOnly(movingSlowActiveList); break;
    case MobileObjectState::MovingFast: ShowOnly(movingFastActiveList); break;
    case MobileObjectState::NotInitialized: break;
  }
  // Written last, so an override can still read the old state before it calls this.
  currentState = newState;
}

void BaseVehicleHandler::ShowOnly(const Parts& shown) const {
  for (const Parts* list : {&idleActiveList, &stoppedActiveList, &movingSlowActiveList, &movingFastActiveList}) {
    if (list != &shown) EnableList(false, *list);
  }
  // Switched on after the others are off, so a part that is in both the idle and the slow list
  // stays visible in either state.
  EnableList(true, shown);
}

void BaseVehicleHandler::EnableList(bool enabled, const Parts& list) {
  for (const auto& part : list) {
    if (part) part->SetActive(enabled);
  }
}

}  // namespace pelluna
