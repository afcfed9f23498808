#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Gives the input field of its object the focus whenever it appears.
class FocustextOnEnable : public Component {
 public:
  static void Describe(Type<FocustextOnEnable>& type) { type.Operation("GetFocus", &FocustextOnEnable::GetFocus); }

  void GetFocus();
  void OnEnable() override { GetFocus(); }
};

}  // namespace pelluna
