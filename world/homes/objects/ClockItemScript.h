#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// Shows the servers' time. Each hand turns about its own vertical axis, and points at twelve when it is not turned.
class ClockItemScript : public Component {
 public:
  static void Describe(Type<ClockItemScript>& type);

  void Start() override;

  BoundEvent<> onEveryHour;

 private:
  Routine ClockTick(float handsCheck, float hourlyCheck);
  void PositionHands() const;
  void HourlyCheck();

  Weak<SceneObject> hourHand;
  Weak<SceneObject> minuteHand;
  Weak<SceneObject> secondHand;
  int lastHour = 0;
};

}  // namespace pelluna
