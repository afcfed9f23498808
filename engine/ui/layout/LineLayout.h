#pragma once

#include <algorithm>

#include "engine/ui/layout/Layout.h"

namespace pelluna {

/// Puts children one after another at their preferred sizes. Along the line, room left over goes to those that grow,
/// and those without a size of their own shrink when there is too little. Across it, these are stretched to fill it.
/// With `scalesPictures`, a picture of a size of its own, as on a dialog's sheet, is scaled down as it is, neither cut
/// nor stretched, where it is wider than the line or, once what scrolls is down to its smallest, longer than the room.
class LineLayout : public Layout {
 public:
  static void Describe(Type<LineLayout>& type);

  float Spacing() const { return spacing; }
  void SetSpacing(float value);
  /// How far the gaps may close up once the children can be squeezed no further; by default they keep their spacing.
  float LeastSpacing() const { return leastSpacing < 0 ? spacing : std::min(leastSpacing, spacing); }

  std::optional<float> ContentWidth() const override;
  std::optional<float> ContentHeight(float width) const override;
  std::optional<float> LeastLength(int axis) const override;
  std::optional<float> SmallestLength(int axis) const override;
  std::optional<float> BarestLength(int axis) const override;

 protected:
  LineLayout(int lineAxis, Alignment alignment) : Layout(alignment), lineAxis(lineAxis) {}

  void Arrange(const std::vector<UiRect*>& items, const Rect& room) const override;

 private:
  using Sizes = std::vector<float>;

  static Sizes PreferredWidths(const std::vector<UiRect*>& items);
  /// Of a picture that scales, as tall as the width that it was given leaves it.
  Sizes PreferredHeights(const std::vector<UiRect*>& items, const Sizes& widths) const;
  bool Scales(const UiRect& item) const;
  /// Shrinks the pictures that scale, keeping their shapes, by what still overruns the room; gives what it took.
  float ScaleDown(const std::vector<UiRect*>& items, Sizes& widths, Sizes& heights, float overrun) const;
  /// An empty child, such as a label without text, takes no gap either.
  float GapAfter(const UiRect& item, float size) const;
  float Extent(const std::vector<UiRect*>& items, const Sizes& sizes, int axis) const;
  Sizes FitInto(float room, int axis, const std::vector<UiRect*>& items, Sizes sizes) const;
  enum class Give { ToLeast, ToSmallest, ToBarest };
  std::optional<float> Least(int axis, Give give) const;
  /// Takes what overruns the room from the children, in proportion to how far each can give way down to `least`.
  static float GiveWay(const std::vector<UiRect*>& items, Sizes& along, float overrun, int axis,
                       float (*least)(const UiRect&, int));

  const int lineAxis;
  float spacing = 0;
  float leastSpacing = -1;
  /// The last child comes first.
  bool reverse = false;
  bool scalesPictures = false;
};

/// From left to right.
class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(0, Alignment::Center) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1, Alignment::Top) {}
};

}  // namespace pelluna
