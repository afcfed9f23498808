#pragma once

#include "world/homes/clicks/InteractiveObject.h"

namespace pelluna {

/// Opens a dialog when the pet arrives. The visit ends with the dialog.
class UIControlLauncher : public InteractiveObject {
 public:
  static void Describe(Type<UIControlLauncher>& type);

  void TargetReached(const Weak<Collider>& target) override;

 private:
  String controlPath;
};

}  // namespace pelluna
