#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/math/Vector2.h"

namespace pelluna {
class JsonFields;
}

namespace pelluna::SweetDash {

/// One picture kind as the "Settings" resource gives it, in pixels.
struct SettingsItem {
  std::string type, id;
  float x = 0, y = 0, w = 0, h = 0;
  void Fields(JsonFields& json);
  std::string ToString() const;
};

/// The "Settings" resource: every picture kind.
struct SettingsData {
  std::vector<SettingsItem> items;
  void Fields(JsonFields& json);
  /// Reads the XML form, or logs why it cannot and gives none.
  static std::optional<SettingsData> Load(std::string_view data);
};

/// One object of a level piece as the "levels" resource gives it, in pixels with y down.
struct LevelItem {
  std::string name;
  float x = 0, y = 0, rotation = 0;
  bool background = false;
  void Fields(JsonFields& json);
  std::string ToString() const;
};

struct Level {
  std::string name;
  std::vector<LevelItem> items;
  void Fields(JsonFields& json);
  std::string ToString() const;
};

/// The "levels" resource: every level piece.
struct LevelsData {
  std::vector<Level> levels;
  void Fields(JsonFields& json);
  static std::optional<LevelsData> Load(std::string_view data);
};

struct ChainPointItem {
  std::string name;
  float value = 0;
  void Fields(JsonFields& json);
  std::string ToString() const;
};

struct ChainPoint {
  float distance = 0;
  std::vector<ChainPointItem> items;
  void Fields(JsonFields& json);
  std::string ToString() const;
};

/// The "SpawnPoints" resource: from which distance which pieces are used, in increasing order of distance.
struct ChainsData {
  std::vector<ChainPoint> points;
  void Fields(JsonFields& json);
  static std::optional<ChainsData> Load(std::string_view data);
};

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
