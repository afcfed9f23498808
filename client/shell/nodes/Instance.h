#pragma once

#include "protocol/model/PlxOID.h"

namespace pelluna {

/// A component that stands for one of several instances of a server template.
class Instance {
 public:
  virtual ~Instance() = default;
  virtual PlxOID GetInstanceId() const = 0;
};

}  // namespace pelluna
