#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Sends "RecalculateParentLayout" upward when its object appears or goes.
class RecalculateLayout : public Component {
 public:
  void OnEnable() override { Object()->SendUp("RecalculateParentLayout"); }
  void OnDisable() override { Object()->SendUp("RecalculateParentLayout"); }
};

/// Sends "OnChildEnabledStateChange" upward when its object appears (true) or goes (false).
class OnVisualStateChange : public Component {
 public:
  void OnEnable() override { Object()->SendUp("OnChildEnabledStateChange", true); }
  void OnDisable() override { Object()->SendUp("OnChildEnabledStateChange", false); }
};

}  // namespace pelluna
