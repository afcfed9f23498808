#pragma once

#include <any>

#include "core/async/Promise.h"

namespace pelluna {

/// What the sender of a request wants handed back to the handler of its answer.
struct ViewContext {
  ViewContext() = default;
  ViewContext(std::nullptr_t) {}
  ViewContext(const DeferredBase& deferred, std::any state = {}) : deferred(deferred), state(std::move(state)) {}

  /// The result that the caller waits for, if any. The default error handlers reject it with the application code.
  DeferredBase deferred;
  /// For a handler that many calls share. A lambda captures what it needs instead.
  std::any state;
};

}  // namespace pelluna
