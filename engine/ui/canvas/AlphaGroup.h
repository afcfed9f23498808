#pragma once

#include "engine/ui/UiComponent.h"

namespace pelluna {

/// Fades, locks or lets the pointer through everything on and below its object.
class AlphaGroup final : public UiComponent {
 public:
  static void Describe(Type<AlphaGroup>& type);

  float Alpha() const { return alpha; }
  /// Clamped to 0..1. An invisible group still catches the pointer.
  void SetAlpha(float value);
  /// Whether the controls of the group respond.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value);
  bool IsHittable() const { return hittable; }
  void SetHittable(bool value);

  void Restyle(Appearance& appearance) const override;

 private:
  float alpha = 1;
  bool interactable = true;
  bool hittable = true;
};

}  // namespace pelluna
