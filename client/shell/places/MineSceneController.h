#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

/// Puts rocks of random shapes and colours on some of a mine's points.
class MineSceneController final : public BaseController {
 public:
  static void Describe(Type<MineSceneController>& type);

  /// Fills every point when there are too few.
  void PopulateMiningPoints();

 private:
  /// Its children are the points.
  Weak<SceneObject> miningPointsRoot;
  int numMiningNodes = 40;
};

}  // namespace pelluna
