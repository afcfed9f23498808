#pragma once

#include "core/collections/List.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxCTSInterval;

/// The scheduled intervals of one ruled object.
class PlxOIDListOfCTSIntervalPair : public PlxTransportObject {
 public:
  PlxOID oid;
  List<Ref<PlxCTSInterval>> intervals;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
