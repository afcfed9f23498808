#pragma once

#include "core/math/Rect.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// Keeps the view of its object's camera clear of a cut-out at either side of a screen that lies on its side.
class SafeAreaController : public Component {
 public:
  void ValidateViewport();
  void Update() override;

 private:
  Rect appliedSafeArea;
};

}  // namespace pelluna
