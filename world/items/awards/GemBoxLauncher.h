#pragma once

#include "world/homes/clicks/InteractiveObject.h"

namespace pelluna {

/// A gem box placed in the home: once the pet has reached it, it opens the gem hunt's drawer window.
class GemBoxLauncher : public InteractiveObject {
 public:
  static void Describe(Type<GemBoxLauncher>& type);

  static constexpr const char* kTemplate = "UI/Controls/GemHuntBox";

  void TargetReached(const Weak<Collider>& target) override;
  Weak<SceneObject> UI() const { return ui; }

 private:
  Weak<SceneObject> ui;
};

}  // namespace pelluna
