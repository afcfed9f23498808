#pragma once

#include "protocol/model/PlxBusinessObject.h"

namespace pelluna {

/// The base of the world's data objects.
class PlxZqObject : public PlxBusinessObject {
 public:
  /// Refreshes this record in place from a newer one, so that all its holders see the new values. An override calls
  /// its base first.
  virtual void Copy(const Ref<PlxZqObject>& source) { oid = source->oid; }
};

}  // namespace pelluna
