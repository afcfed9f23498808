#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Zooms the live camera by gestures.
class ZoomIn : public Component {
 public:
  /// While frozen, gestures are ignored.
  void FreezeZoom(bool enabled) { freezeZoom = enabled; }

 private:
  bool freezeZoom = false;
};

}  // namespace pelluna
