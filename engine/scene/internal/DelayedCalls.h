#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// The pending delayed calls of all components.
class DelayedCalls {
 public:
  /// An interval of 0 calls once.
  static void Add(Component& owner, float delay, float interval, Component::Call call);
  static bool IsPending(const Component& owner, const Component::Call& call);
  /// A null `call` cancels all of the owner's.
  static void Cancel(const Component& owner, const Component::Call* call);
  /// Makes the calls that are due, the earliest first.
  static void RunDue();
  static void Reset();
};

}  // namespace pelluna
