#pragma once

#include "world/quests/framework/ParentQuestController.h"

namespace pelluna {

/// A quest of several steps, with a window of its own.
class ChallengeQuestController : public ParentQuestController {
 protected:
  /// The template of a step's view.
  virtual String ChallengeStepListResource() const { return {}; }
  /// Opens the window.
  virtual void LoadChildrenDetails() { OnLoadChildren(nullptr); }
  void OnLoadChildren(Weak<SceneObject> window);
};

}  // namespace pelluna
