#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// Turns a clip's event "CustomEvent" into one that content can bind.
class CustomAnimationEvent : public Component {
 public:
  static void Describe(Type<CustomAnimationEvent>& type);

  void CustomEvent() { m_customEventTarget.Raise(); }

  BoundEvent<> m_customEventTarget;
};

}  // namespace pelluna
