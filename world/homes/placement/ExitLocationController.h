#pragma once

#include <optional>

#include "client/shell/places/LandingActionData.h"
#include "engine/physics/ContactHandler.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/WirePairs.h"

namespace pelluna {

/// The way out of a building or a game, back into the zone. The player's pet takes it by walking into its trigger.
class ExitLocationController : public BaseController, public ContactHandler {
 public:
  static void Describe(Type<ExitLocationController>& type);

  /// Leaves, and puts the pet back on its seat, unless what is left was a `location` of its own.
  void ReturnToPosition(Vector3 position, Quaternion rotation, const Ref<PlxOIDIntPair>& seat, bool location);
  void OnExit();
  /// Ends the running game without its end screen.
  void OnClick();
  void OnTriggerEnter(const Weak<Collider>& other) override;

  /// What to do once the zone has loaded.
  std::optional<LandingActionData> landingData;

 private:
  void AfterLoad();

  Vector3 returnLocation;
  Quaternion returnRotation;
  Ref<PlxOIDIntPair> mountingPoint;
  bool isLocation = false;
};

}  // namespace pelluna
