#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pelluna {

class Label;
class Template;

/// A label over each cell of a board, which floats up and fades: the points of a popped piece, say. Its object is
/// the board's space; cell (column, row) lies at (column, -row) times `pitch`.
class FloatingLabels : public Component {
 public:
  static void Describe(Type<FloatingLabels>& type);
  void OnCreate() override;

  void Show(int column, int row, const String& text);
  /// Raises and fades the labels that show, for one frame; when the first is clear, puts them all back.
  void TransparentHighlights(float speed);
  /// Hides them, and returns them to their places.
  void PutBack();
  bool IsShowing() const { return !shown.empty(); }

 private:
  Label& At(int column, int row) const { return *labels.at(static_cast<size_t>(column * rows + row)); }

  Ref<Template> label;
  int columns = 1;
  int rows = 1;
  float pitch = 1;
  /// Units a second.
  float rise = 0.3f;

  std::vector<Weak<Label>> labels;
  std::vector<std::pair<int, int>> shown;
};

}  // namespace pelluna
