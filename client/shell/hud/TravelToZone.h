#pragma once

#include "client/account/guidance/IDestination.h"
#include "core/collections/List.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class ZoneLoader;
struct Destination;
struct PointerEvent;

/// The button that takes the player to a zone.
class TravelToZone : public BaseController, public IDestination {
 public:
  static void Describe(Type<TravelToZone>& type);

  void OnClick();

  bool DestinationFound(const Ref<Destination>& destination) override;
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> current) override;
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> press) override;

 protected:
  /// The packed id of the zone's template.
  int64_t zoneId = 0;

 private:
  /// None when the player is there already.
  Weak<ZoneLoader> Travel();

  String destinationName;
};

}  // namespace pelluna
