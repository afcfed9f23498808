#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "minigames/fruzzle/model/Grid.h"

namespace pelluna {
class Label;
class Template;
}  // namespace pelluna

namespace pelluna::Fruzzle {

/// A label over every cell, which floats the points of a popped piece. Its object is the board's space.
class PointHighlights : public Component {
 public:
  static void Describe(Type<PointHighlights>& type);
  void OnCreate() override;

  void Show(Cell cell, int points);
  /// Raises and fades the labels that show, for one frame.
  void TransparentHighlights(float speed);
  /// Hides them, and returns them to their places.
  void PutBack();

 private:
  Ref<Template> label;

  Grid<Weak<Label>> highlights;
  std::vector<Cell> shown;
};

}  // namespace pelluna::Fruzzle
