#pragma once

#include "engine/ui/UiComponent.h"

namespace pelluna {

/// Makes its object spring into view whenever it is enabled. Only the picture moves: poses and hit areas are final from
/// the first frame.
class PopIn final : public UiComponent {
 public:
  static void Describe(Type<PopIn>& type);

  void OnEnable() override;
  void Restyle(Appearance& appearance) const override;

 private:
  Routine Play();

  /// Unscaled.
  float seconds = 0.2f;
  float progress = 1;
  RoutineHandle playing;
};

}  // namespace pelluna
