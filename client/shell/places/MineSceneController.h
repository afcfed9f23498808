#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class Template;

/// Puts rocks of random shapes and colours on some of a mine's points.
class MineSceneController final : public BaseController {
 public:
  static void Describe(Type<MineSceneController>& type);

  /// Fills every point when there are too few.
  void PopulateMiningPoints();

 private:
  /// Set in the scene for its own use.
  Weak<SceneObject> rarePoints;
  /// Its children are the points.
  Weak<SceneObject> miningPointsRoot;
  /// Set in the scene for its own use.
  Weak<SceneObject> propPoints;
  /// The template of the rock being placed.
  Ref<Template> rockTemplate;
  int numMiningNodes = 40;
};

}  // namespace pelluna
