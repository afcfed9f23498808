#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

/// The button that folds the dock away and brings it back. The session remembers which it is.
class HideShowDock : public BaseController {
 public:
  static void Describe(Type<HideShowDock>& type);

  bool IsHidden() const;
  void HideDockClicked();

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Apply(bool hidden);

  Weak<SceneObject> hideButton;
  /// Shown, it lies at its parent's origin.
  Weak<SceneObject> dock;
  // When the button shows.
  bool displayOnHidden = true;
  bool displayOnShown = true;
  bool rotate = false;
  /// Between this button's creation and its start, or its end if it ends before it starts.
  bool starting = false;
};

}  // namespace pelluna
