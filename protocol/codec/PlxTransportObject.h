#pragma once

#include <string>

#include "core/object/Ref.h"

namespace pelluna {

class Wire;

/// The base of everything that travels as a record. A record that is read needs a constructor without arguments.
class PlxTransportObject : public Counted {
 public:
  /// Lists the fields in wire order, after those of the base class. The one list both writes and reads: see Wire.
  virtual void Fields(Wire&) {}
  /// Runs after the record was read as a field of another, or as a message's body.
  virtual void OnDeserialized() {}
  /// The class's name, unless the class has something better to say.
  virtual std::string ToString() const;
};

}  // namespace pelluna
