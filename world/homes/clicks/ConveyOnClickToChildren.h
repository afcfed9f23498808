#pragma once

#include "client/shell/widgets/CursorOver.h"

namespace pelluna {

/// Repeats a click as the message "OnClick" to `root` and all below it.
class ConveyOnClickToChildren : public CursorOver, public PointerClickHandler {
 public:
  static void Describe(Type<ConveyOnClickToChildren>& type);

  void OnPointerClick(const Ref<PointerEvent>& event) override;

 private:
  Weak<SceneObject> root;
};

}  // namespace pelluna
