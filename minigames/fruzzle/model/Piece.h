#pragma once

#include <optional>
#include <vector>

#include "core/object/Counted.h"
#include "core/object/Ref.h"
#include "minigames/fruzzle/model/Grid.h"

namespace pelluna::Fruzzle {

/// The direction of a chain's line from one berry to the next.
enum class Lines { Up, Down, Left, Right, LeftUp, LeftDown, RightUp, RightDown };

/// One piece on the board, with where it stands and where it is going in the board's space.
struct Piece : Counted {
  enum class Kind { Berry, Cup, Box, Bug };

  bool IsBerry() const { return kind == Kind::Berry || kind == Kind::Cup; }
  bool IsObstacle() const { return kind == Kind::Box || kind == Kind::Bug; }
  bool HasColorOf(const Piece& other) const { return color == other.color; }
  bool HasArrived() const { return target && position.x == target->x && position.y == target->y; }
  /// Does nothing without a target.
  void MoveTowardTarget(float distance);

  Kind kind = Kind::Berry;
  /// The kind of berry, the box's look, and so on: what the view shows.
  int look = 0;
  /// Pieces of one colour chain.
  int color = 0;
  /// How near the viewer the view puts it; lower is nearer.
  float depth = 0;
  Cell cell;
  Vector2 position;
  /// None until the piece first moves.
  std::optional<Vector2> target;
  bool isBonus = false;
  bool horizontalBonus = false;
  /// In the chain being drawn, and the line to the next berry of it.
  bool selected = false;
  std::optional<Lines> line;
  /// False once it has popped, been collected or been cleared away.
  bool onBoard = true;
};

using Pieces = std::vector<Ref<Piece>>;

bool Contains(const Pieces& pieces, const Piece* piece);

}  // namespace pelluna::Fruzzle
