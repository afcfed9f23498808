#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Hides its object a while after it is shown, and tells the panels above that it did.
class TimedActivation final : public Component {
 public:
  static void Describe(Type<TimedActivation>& type);

  /// Zero or less keeps the object shown.
  float seconds = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Hide();
};

}  // namespace pelluna
