#pragma once

#include "core/object/Event.h"

namespace pelluna {

/// The system's notice that memory is running short.
struct MemoryWarning {
  static Event<>& Received() {
    static Event<> event;
    return event;
  }
};

}  // namespace pelluna
