#pragma once

#include <optional>

#include "engine/ui/UiComponent.h"
#include "engine/ui/layout/Insets.h"

namespace pelluna {

PELLUNA_ENUM(FitAxes, None, Width, Height, Both);
PELLUNA_ENUM(FitTo, Content, Children);

/// Sizes its object, about the pivot, to its text, picture or arranged children; or, with `to: Children`, to hold the
/// children that it shows where they hang from its edges, as a card that turns into a shorter view of itself is only as
/// tall as the view it shows.
class SizeFitter final : public UiComponent {
 public:
  static void Describe(Type<SizeFitter>& type);

  FitAxes GetAxes() const { return axes; }
  void SetAxes(FitAxes value);
  bool Fits(int axis) const { return axes == FitAxes::Both || axes == (axis == 0 ? FitAxes::Width : FitAxes::Height); }
  float Limit(int axis, float size) const;
  /// A cap gives way as far as the room of its parent goes, so its size changes with that room.
  bool HeedsRoom() const { return (Fits(0) && maxSize.x > 0) || (Fits(1) && maxSize.y > 0); }
  /// Whether it goes by where its children hang rather than by its content.
  bool HoldsChildren() const { return to == FitTo::Children && axes != FitAxes::None; }
  /// With `to: Children`, the length that holds every shown child where it hangs, with the padding around them, within
  /// the limits; nothing while a child that stretches along the axis shows, since that one takes whatever room there
  /// is, so the object keeps the size that its rect asks for.
  std::optional<float> HoldingLength(int axis) const;

  void FitSelf() override;

 private:
  float Capped(int axis, float content) const;
  float Room(int axis, const UiRect& parent) const;

  std::vector<float> PaddingList() const { return padding.ToList(); }
  void SetPaddingList(const std::vector<float>& list);

  FitAxes axes = FitAxes::Both;
  FitTo to = FitTo::Content;
  Insets padding;
  Vector2 minSize;
  /// 0 is no limit.
  Vector2 maxSize;
};

}  // namespace pelluna
