#pragma once

#include "core/text/Enum.h"

namespace pelluna {

/// `Stopped` is without a rider, and `Idle` with one.
PELLUNA_ENUM(MobileObjectState, NotInitialized, Stopped, Idle, MovingSlow, MovingFast);

/// Gives a vehicle its look and sound. It sits on the same object.
class IVehicleStateHandler {
 public:
  virtual ~IVehicleStateHandler() = default;

  virtual void OnStateChange(MobileObjectState newState) = 0;
  /// In every frame of a drive, from 0 to 1.
  virtual void OnMoving(float percentage) = 0;
};

}  // namespace pelluna
