#pragma once

#include "minigames/common/InfoPanel.h"

namespace pelluna::Fruzzle {

/// A goal panel: its images fade with the panel before a level, and these parts are hidden after it.
class PreLevelUI : public InfoCard {
 public:
  static void Describe(Type<PreLevelUI>& type);

  /// The picture of the goal.
  Weak<SceneObject> levelElemet;
  Weak<SceneObject> bird;
};

}  // namespace pelluna::Fruzzle
