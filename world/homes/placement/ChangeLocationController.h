#pragma once

#include "client/shell/hud/TravelToZone.h"
#include "engine/physics/ContactHandler.h"

namespace pelluna {

class Collider;

/// A travel point: walking into it asks whether to go to another zone.
class ChangeLocationController : public TravelToZone, public ContactHandler {
 public:
  static void Describe(Type<ChangeLocationController>& type);

  void AskTheQuestion();
  void OnTriggerEnter(const Weak<Collider>& other) override;

 private:
  /// The packed id of the zone's template.
  int64_t locationId = 0;
};

}  // namespace pelluna
