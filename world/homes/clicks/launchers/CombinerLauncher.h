#pragma once

#include "world/homes/clicks/InteractiveObject.h"

namespace pelluna {

/// Opens a recipe panel when the pet arrives.
class CombinerLauncher : public InteractiveObject {
 public:
  static void Describe(Type<CombinerLauncher>& type);
  /// Puts the panel at `path` on the main canvas. The visit of `launcher` ends with it, or at once if there is none.
  static Weak<SceneObject> OpenPanel(const String& path, const Weak<InteractiveObject>& launcher);

  void TargetReached(const Weak<Collider>& target) override;

 private:
  String prefabName;
  Weak<SceneObject> combiner;
};

}  // namespace pelluna
