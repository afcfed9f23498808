#pragma once

#include "world/characters/vehicles/BaseVehicleHandler.h"

namespace pelluna {

class AudioSource;

/// Adds an engine, which starts when a pet gets in and whose note rises with the speed.
class BasicCarHandler : public BaseVehicleHandler {
 public:
  static void Describe(Type<BasicCarHandler>& type);

  void OnStateChange(MobileObjectState newState) override;
  void OnMoving(float percentage) override;

 private:
  void OnIdle(MobileObjectState oldState);
  void OnStopped();

  Weak<AudioSource> carStart;
  Weak<AudioSource> idleSFX;
};

}  // namespace pelluna
