#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/templates/PlxCTSInterval.h"

namespace pelluna {

/// The scheduled intervals of one ruled object.
class PlxOIDListOfCTSIntervalPair : public PlxTransportObject {
 public:
  PlxOID oid;
  List<Ref<PlxCTSInterval>> intervals;

  void Fields(Wire& wire) override { wire(oid, intervals); }
};

}  // namespace pelluna
