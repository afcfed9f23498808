#pragma once

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The base of every data object of the servers. Its id goes on the wire ahead of all other fields.
class PlxBusinessObject : public PlxTransportObject {
 public:
  void Fields(Wire& wire) override;
  virtual int64_t GetVersion() const { return 0; }

  PlxOID oid;
};

class PlxZephyrmoorObject : public PlxBusinessObject {};

}  // namespace pelluna
