#pragma once

namespace pelluna {

class PlxOID;

/// A component that stands for one of several instances of a server template.
class Instance {
 public:
  virtual ~Instance() = default;
  virtual PlxOID GetInstanceId() const = 0;
};

}  // namespace pelluna
