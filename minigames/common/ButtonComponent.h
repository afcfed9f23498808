#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Button;

/// The base of a button's own behaviour: a click on the button of its object calls OnClick, which does nothing here.
/// Games derive their buttons from it and override OnClick.
class ButtonComponent : public Component {
 public:
  void Start() override;
  /// Takes every listener off the button.
  void OnDestroy() override;
  virtual void OnClick() {}

 private:
  void Clicked() { OnClick(); }

  Weak<Button> button;
};

}  // namespace pelluna
