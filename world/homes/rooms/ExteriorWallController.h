#pragma once

#include "world/homes/rooms/WallController.h"

namespace pelluna {

/// The surface of an exterior wall, for windows and what hangs outside.
class ExteriorWallController : public WallController {
 public:
  void Start() override;

  List<String> RequiredItemCategories() override { return {"Windows", "Exterior Wall Decor"}; }
  bool InterractsWith(const Weak<FloorController>& other) override;
  int GetDepth() const { return LocalDepth(); }
  /// Takes over the place and the items of a wall that this one replaces.
  Promise<> CopyAttributes(const Weak<ExteriorWallController>& source);
};

}  // namespace pelluna
