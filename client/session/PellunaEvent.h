#pragma once

#include "core/diagnostics/Error.h"
#include "core/object/Event.h"

namespace pelluna {

/// A session-wide value with listeners. The session root keeps one of each subclass, which supplies the storage.
class PellunaEvent : public Counted, public Event<float> {
 public:
  virtual float CurrentValue() const { throw NotImplementedError(); }
  virtual void SetCurrentValue(float value) { Raise(value); }
};

}  // namespace pelluna
