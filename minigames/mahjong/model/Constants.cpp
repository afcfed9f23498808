/*
 * Holds the fixed layouts, tile sets and time limits of the game modes. Build expands short row
 * descriptions into the full grid that the board reads cell by cell, and Faces fills a class with
 * its run of faces. Layouts and sets are built on first use and then shared by reference.
 */
#include "minigames/mahjong/model/Constants.h"

#include <initializer_list>

namespace pelluna::Mahjong {
namespace {

// Half-tile cells: the last one filled is 28, whose tile also covers 29.
constexpr int kColumns = 30;

// Both ends are included: rows {0, 6, 8, 14} from 2 to 24 hold 12 tiles each, 48 in all.
struct Rows {
  int floor;
  std::initializer_list<int> rows;
  int firstColumn, lastColumn;  // every second column from first to last
};

// Floors and rows in `filled` must lie below the given sizes, as the indexing is unchecked.
Layout Build(int floors, int rows, std::initializer_list<Rows> filled) {
  Layout layout(floors, std::vector<std::vector<int>>(rows, std::vector<int>(kColumns, 0)));
  for (const Rows& entry : filled)
    for (const int row : entry.rows)
      for (int column = entry.firstColumn; column <= entry.lastColumn; column += 2)
        layout[entry.floor][row][column] = kMarkerTile;
  return layout;
}

// Nine faces in a row: Faces(9) gives 9 to 17.
std::vector<int> Faces(int first) {
  std::vector<int> faces;
  for (int face = first; face < first + 9; ++face) faces.push_back(face);
  return faces;
}

}  // namespace

// Places 144 tiles, four for each of 36 faces. The top one sits at odd row 7 and column 13, so it
// rests on all four tiles of floor 3.
const Layout& ClassicPuzzle() {
  static const Layout layout = Build(5, 20,
                                     {{0, {0, 6, 8, 14}, 2, 24},
                                      {0, {2, 12}, 6, 20},
                                      {0, {4, 10}, 4, 22},
                                      {0, {7}, 0, 0},
                                      {0, {7}, 26, 28},
                                      {1, {2, 4, 6, 8, 10, 12}, 8, 18},
                                      {2, {4, 6, 8, 10}, 10, 16},
                                      {3, {6, 8}, 12, 14},
                                      {4, {7}, 13, 13}});
  return layout;
}

// Places 72 tiles, four for each of the 18 faces in QuickTiles. The odd rows at columns 0 and 12
// sit half a tile off, so each such tile touches two rows.
const Layout& QuickPuzzle() {
  static const Layout layout = Build(4, 14,
                                     {{0, {0, 12}, 4, 8},
                                      {0, {2, 4, 6, 8, 10}, 2, 10},
                                      {0, {3, 5, 7, 9}, 0, 0},
                                      {0, {3, 5, 7, 9}, 12, 12},
                                      {1, {0, 2, 10, 12}, 6, 6},
                                      {1, {4, 8}, 2, 10},
                                      {1, {6}, 0, 12},
                                      {2, {4, 8}, 6, 6},
                                      {2, {6}, 2, 10},
                                      {3, {4, 8}, 6, 6},
                                      {3, {6}, 4, 8}});
  return layout;
}

const TileSet& ClassicTiles() {
  static const TileSet set{{Faces(0), Faces(9), Faces(18), Faces(27), Faces(36)}, {0, 1, 2, 3}};
  return set;
}

const TileSet& QuickTiles() {
  static const TileSet set{{Faces(9), Faces(18)}, {0, 1}};
  return set;
}

// The last class is kTargetClass, the one that Board::GetCountTiles counts in this mode.
const TileSet& TargetTiles() {
  static const TileSet set{{Faces(0), Faces(9), Faces(18), Faces(36)}, {0, 1, 2, 5}};
  return set;
}

int MinutesFor(const std::string& mode) {
  if (mode == kModeClassic) return kTimeModeClassic;
  if (mode == kModeTarget) return kTimeModeTarget;
  if (mode == kModeQuick) return kTimeModeQuick;
  return 0;
}

}  // namespace pelluna::Mahjong
