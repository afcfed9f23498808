#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/math/Vector2.h"

namespace pelluna::SweetDash {

/// A picture kind: the behaviour class of its objects and their picture. Sizes are in world units.
struct ItemSettings {
  std::string type;
  float x = 0, y = 0, w = 0, h = 0;
  std::string movieId;
};

/// One object of a level piece, relative to the piece's origin, in world units with y up.
struct LevelItemSettings {
  std::string id;
  Vector2 position;
  float rotation = 0;  // radians, clockwise on screen
  bool background = false;
};

/// From which distance in metres which level pieces are used, in order of preference.
struct LevelSet {
  float distance = 0;
  std::vector<std::string> chains;
};

/// The world's lookup tables, read from the three resources "Settings", "levels" and "SpawnPoints" (pixels, y down).
struct Resources {
  std::map<std::string, ItemSettings> itemSettings;
  std::map<std::string, std::vector<LevelItemSettings>> levelSettings;
  std::vector<LevelSet> chainSet;

  /// Throws FormatError for text that is no JSON, and Error when the kind "darkGround" is missing.
  static Resources Load(std::string_view settings, std::string_view levels, std::string_view spawnPoints);
  /// The game's own pieces.
  static const Resources& BuiltIn();
  static std::string_view BuiltInSettings();
  static std::string_view BuiltInLevels();
  static std::string_view BuiltInSpawnPoints();
};

}  // namespace pelluna::SweetDash
