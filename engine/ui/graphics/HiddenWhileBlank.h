#pragma once

#include "engine/ui/UiComponent.h"

namespace pelluna {

/// Switches off the graphic of its object, so that it neither draws nor takes taps, while the labels just under it show
/// no text: a count with no number yet shows no empty disc.
class HiddenWhileBlank final : public UiComponent {
 public:
  static void Describe(Type<HiddenWhileBlank>& type);

  /// Whether some label just under the object shows a text.
  bool HasText() const;

  void FitSelf() override;
};

}  // namespace pelluna
