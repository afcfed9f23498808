#pragma once

#include <string>
#include <vector>

namespace pelluna::Mahjong {

/// [floor][row][column]; a cell holding kMarkerTile places a tile that covers it and the cells right and below.
using Layout = std::vector<std::vector<std::vector<int>>>;

/// One row of faces per class, nine faces each, and the class of each row.
struct TileSet {
  std::vector<std::vector<int>> faces;
  std::vector<int> classes;
};

inline constexpr int kMarkerTile = 1;
inline constexpr int kStepPiece = 50;
inline constexpr int kCountUseTile = 3;
inline constexpr int kCountTileForOneClass = 8;
inline constexpr int kTimeModeClassic = 15, kTimeModeTarget = 15, kTimeModeQuick = 5;
inline constexpr int kTimeToShowHint = 10;
inline constexpr int kTimeToShowDialog = 2;
inline constexpr int kTargetClass = 5;
inline constexpr int kDifficulty = 1;
inline const std::string kModeClassic = "classic", kModeQuick = "quick", kModeTarget = "target";
inline const std::string kRewTile = "tile", kRewType = "type", kRewClass = "class";

const Layout& ClassicPuzzle();
const Layout& QuickPuzzle();
const TileSet& ClassicTiles();
const TileSet& QuickTiles();
const TileSet& TargetTiles();

/// Minutes of a level in the mode, 0 for a mode that does not exist.
int MinutesFor(const std::string& mode);

}  // namespace pelluna::Mahjong
