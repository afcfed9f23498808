#pragma once

#include "core/diagnostics/Failure.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// The icon over a pet whose player is busy.
class BusyCharacter : public Component {
 public:
  void SetReferencePosition(const Weak<SceneObject>& object) {}
  void SetImage(const String& statusIcon) { NotBuiltYet("busy icons"); }
};

}  // namespace pelluna
