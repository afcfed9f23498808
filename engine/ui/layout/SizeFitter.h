#pragma once

#include "engine/ui/UiComponent.h"

namespace pelluna {

PELLUNA_ENUM(FitAxes, None, Width, Height, Both);

/// Sizes its object, about the pivot, to its text, picture or arranged children.
class SizeFitter final : public UiComponent {
 public:
  static void Describe(Type<SizeFitter>& type);

  FitAxes GetAxes() const { return axes; }
  void SetAxes(FitAxes value);
  bool Fits(int axis) const { return axes == FitAxes::Both || axes == (axis == 0 ? FitAxes::Width : FitAxes::Height); }
  float Limit(int axis, float size) const;
  /// A cap gives way as far as the room of its parent goes, so its size changes with that room.
  bool HeedsRoom() const { return (Fits(0) && maxSize.x > 0) || (Fits(1) && maxSize.y > 0); }

  void FitSelf() override;

 private:
  float Capped(int axis, float content) const;
  float Room(int axis, const UiRect& parent) const;

  FitAxes axes = FitAxes::Both;
  Vector2 minSize;
  /// 0 is no limit.
  Vector2 maxSize;
};

}  // namespace pelluna
