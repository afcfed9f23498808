#pragma once

#include <vector>

#include "core/math/Color.h"
#include "engine/scene/Component.h"

namespace pelluna {
class Label;
}  // namespace pelluna

namespace pelluna::Mahjong {

/// The points of a removed pair, floating up from it: it keeps its colour for the first half of its time, fades out
/// over the second half, and then goes.
class PointsLabel : public Component {
 public:
  static void Describe(Type<PointsLabel>& type);
  void Update() override;

  /// Shows the points in the colour of that index.
  void Show(int points, int colour);

 private:
  Weak<Label> text;
  std::vector<Color> colors;
  float showTime = 2;
  /// World units a second.
  float upSpeed = 5;
  float timer = 0;
};

}  // namespace pelluna::Mahjong
