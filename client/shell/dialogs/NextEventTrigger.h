#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// Raises an event when it starts, to chain steps that content wires together.
class NextEventTrigger : public Component {
 public:
  static void Describe(Type<NextEventTrigger>& type) { type.Field("OnStart", &NextEventTrigger::OnStart); }

  void Start() override { OnStart.Raise(); }

  BoundEvent<> OnStart;
};

}  // namespace pelluna
