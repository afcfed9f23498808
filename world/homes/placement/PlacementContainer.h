#pragma once

#include "client/shell/nodes/NodeController.h"

namespace pelluna {

/// A surface of a home on which items are placed.
class PlacementContainer : public NodeController {
 public:
  Vector3 GetNormal() const { return normal; }

  Vector3 normal = Vector3::Up();
};

}  // namespace pelluna
