#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Lets the login timeline begin the last stage of the start-up, by activating this component's object.
class TriggerLoad : public Component {
 public:
  void OnCreate() override;
};

}  // namespace pelluna
