#pragma once

#include "engine/ui/controls/Control.h"

namespace pelluna {

class Button : public Control, public PointerClickHandler {
 public:
  static void Describe(Type<Button>& type);

  /// Raises onClick if the button is usable.
  void Click();
  void OnPointerClick(const Ref<PointerEvent>& event) override { Click(); }

  BoundEvent<> onClick;
};

}  // namespace pelluna
