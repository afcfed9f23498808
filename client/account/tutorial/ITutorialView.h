#pragma once

#include "core/object/Ref.h"

namespace pelluna {

class TutorialStateMachine;

/// What a tutorial opens for one of its steps.
class ITutorialView {
 public:
  virtual ~ITutorialView() = default;
  virtual void Initialize(const Weak<TutorialStateMachine>& controller) = 0;
};

}  // namespace pelluna
