#pragma once

#include "engine/physics/ContactHandler.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

/// The way out of a building or a game, back into the zone.
class ExitLocationController : public BaseController, public ContactHandler {
 public:
  static void Describe(Type<ExitLocationController>& type);

  void OnExit();
  void OnTriggerEnter(const Weak<Collider>& other) override;

 private:
  Vector3 returnLocation;
  Quaternion returnRotation;
};

}  // namespace pelluna
