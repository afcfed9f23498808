#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pelluna {
class Graphic;
}  // namespace pelluna

namespace pelluna::Fruzzle {

/// Names the parts of a goal panel that are faded or hidden.
class PreLevelUI : public Component {
 public:
  static void Describe(Type<PreLevelUI>& type);

  std::vector<Weak<Graphic>> images;
  /// The picture of the goal.
  Weak<SceneObject> levelElemet;
  Weak<SceneObject> bird;
};

}  // namespace pelluna::Fruzzle
