#pragma once

#include <algorithm>

#include "engine/scene/Component.h"

namespace pelluna {

/// Gives the virtual camera on its object a range of fields of view, and the step of a gesture.
class ZoomDomain : public Component {
 public:
  static void Describe(Type<ZoomDomain>& type);

  float MinZoom() const { return minZoom; }
  float MaxZoom() const { return maxZoom; }
  float Sensitivity() const { return sensitivity; }
  /// Lets the limits take in that field of view.
  void WidenTo(float fieldOfView) {
    minZoom = std::min(minZoom, fieldOfView);
    maxZoom = std::max(maxZoom, fieldOfView);
  }

 private:
  float minZoom = 10;
  float maxZoom = 40;
  float sensitivity = 0.5f;
};

}  // namespace pelluna
