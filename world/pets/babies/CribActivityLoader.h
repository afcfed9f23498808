#pragma once

#include "core/diagnostics/Failure.h"
#include "engine/scene/Component.h"

namespace pelluna {

struct PointerEvent;

/// Opens the care screen when a crib, or the baby in it, is tapped.
class CribActivityLoader : public Component {
 public:
  void OnPointerUp(const Ref<PointerEvent>& event) { NotBuiltYet("crib activities"); }
};

}  // namespace pelluna
