/*
 * Lines two sides of a property with copies of scenery and shows those that belong to the tiles in
 * view. OnCreate hides the originals, SetDimensions makes the copies and records the limits of the
 * grid, and SetCurrentTile picks from them, so SetDimensions must come before it. The copies are
 * active from the start and stay so until SetCurrentTile or EnableAll changes that.
 */
#include "world/homes/yards/BackgroundGroup.h"

#include "core/math/Random.h"
#include "world/homes/property/HomePieces.h"

namespace pelluna {
namespace {

using Pieces = List<Weak<SceneObject>>;

void Show(const Pieces& pieces, int index) {
  if (pieces.HasIndex(index)) HomePieces::SetActive(pieces[index], true);
}

void SetAllActive(const Pieces& pieces, bool active) {
  for (const auto& piece : pieces) HomePieces::SetActive(piece, active);
}

}  // namespace

PELLUNA_COMPONENT(BackgroundGroup);

void BackgroundGroup::Describe(Type<BackgroundGroup>& type) {
  using Self = BackgroundGroup;
  type.Field("cornerPiece", &Self::cornerPiece).Field("halfPiece", &Self::halfPiece);
  type.Field("fullPiecesLeft", &Self::fullPiecesLeft).Field("fullPiecesRight", &Self::fullPiecesRight);
}

void BackgroundGroup::OnCreate() {
  HomePieces::SetActive(halfPiece, false);
  SetAllActive(fullPiecesLeft, false);
  SetAllActive(fullPiecesRight, false);
}

void BackgroundGroup::SetDimensions(const PropertyGrid& grid, int64_t seed) {
  minOffsetColumn = grid.minOffsetColumns;
  backRow = grid.LastRow();
  // One generator serves both loops, so changing their order or the number of draws changes the
  // scenery that a seed gives.
  Random random(seed);
  const auto next = [&](const Pieces& pieces) { return pieces[random.Range(0, pieces.Count())]; };

  // Indexed by the column itself: with columns 2 to 5 it has six slots, and 0 and 1 get no copy.
  lastRow = Pieces::Filled(grid.LastColumn() + 1);
  for (int column = minOffsetColumn; column <= grid.LastColumn(); ++column) {
    const auto piece = column < grid.LastColumn() ? next(fullPiecesLeft) : halfPiece;
    lastRow[column] = PlaceCopy(piece, column + 0.5f, grid.maxRows + 3.0f);
  }
  firstColumn = Pieces::Filled(grid.maxRows + 2);
  for (int row = 0; row <= grid.maxRows; ++row) {
    firstColumn[row] = PlaceCopy(next(fullPiecesRight), minOffsetColumn - 1.0f, row + 1.0f);
  }
}

Weak<SceneObject> BackgroundGroup::PlaceCopy(const Weak<SceneObject>& piece, float column, float row) {
  const auto copy = Instantiate(piece, Vector3(column, 0, row) * Tile::kSize, Quaternion::Euler(0, 180, 0), Object());
  copy->SetActive(true);
  return copy;
}

void BackgroundGroup::SetCurrentTile(const Ref<Tile>& tile, DisplayMode displayMode) {
  if (!tile) return;
  // In the smaller views everything goes dark first, and the lines below light what is needed.
  EnableAll(displayMode == DisplayMode::FullYard);
  if (displayMode == DisplayMode::FullYard) return;

  const bool showsFour = displayMode == DisplayMode::FourRooms;
  // Four rooms also take in the next column to the left and the next row. With minOffsetColumn 2
  // and backRow 6, the tile at column 2, row 5 counts as both at the side and at the back:
  // firstColumn[5], the corner and lastRow[2] appear, while row 6 is left out because it is not
  // below backRow.
  const bool atSide = tile->column == minOffsetColumn - 1 || (showsFour && tile->column == minOffsetColumn);
  const bool atBack = tile->row == backRow || (showsFour && tile->row == backRow - 1);
  if (atSide) Show(firstColumn, tile->row);
  if (atSide && showsFour && tile->row + 1 < backRow) Show(firstColumn, tile->row + 1);
  if (atSide && atBack) HomePieces::SetActive(cornerPiece, true);
  if (atBack) Show(lastRow, tile->column);
  if (atBack && showsFour) Show(lastRow, tile->column - 1);
}

void BackgroundGroup::EnableAll(bool active) {
  HomePieces::SetActive(cornerPiece, active);
  SetAllActive(lastRow, active);
  SetAllActive(firstColumn, active);
}

}  // namespace pelluna
