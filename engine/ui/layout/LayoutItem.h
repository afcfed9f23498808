#pragma once

#include "engine/ui/UiComponent.h"

namespace pelluna {

/// Tells the parent's layout how to treat this object.
class LayoutItem final : public UiComponent {
 public:
  static void Describe(Type<LayoutItem>& type);

  /// Its share of the room that is left over along a row or column.
  float Grow() const { return grow; }
  void SetGrow(float value);
  std::optional<float> Preferred(int axis) const { return axis == 0 ? width : height; }
  std::optional<float> PreferredWidth() const { return width; }
  std::optional<float> PreferredHeight() const { return height; }
  void SetPreferredWidth(std::optional<float> value);
  void SetPreferredHeight(std::optional<float> value);
  Vector2 MinSize() const { return minSize; }
  void SetMinSize(Vector2 value);
  /// An ignored object keeps to its own anchors.
  bool IsIgnored() const { return ignore; }
  void SetIgnored(bool value);

 private:
  float grow = 0;
  std::optional<float> width;
  std::optional<float> height;
  Vector2 minSize;
  bool ignore = false;
};

}  // namespace pelluna
