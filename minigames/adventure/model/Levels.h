#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pelluna::PinselAdventure {

class Chance;

/// A minimum and a maximum from which a value is drawn.
struct RandomRange {
  RandomRange() = default;
  RandomRange(float min, float max) : min(min), max(max) {}
  /// A value between the two bounds, drawn from the game's generator.
  float GetRange(Chance& chance) const;

  float min = 0;
  float max = 0;
  bool operator==(const RandomRange&) const = default;
};

/// One element of a level: a platform or an obstacle, made from the template of that name.
struct PlatformData {
  std::string prefabName;
  float positionX = 0;
  /// A log's far x, or a score item's points; 0 when not needed.
  float extraFloatParameter = 0;
  bool operator==(const PlatformData&) const = default;
};

struct LevelData {
  std::string name = "Level 0";
  /// Seconds of bonus time; each one left at the finish is worth 2 points.
  int timeScoreBonus = 100;
  float mushroomBreakTime = 5;
  float lilyBreakTime = 6;
  float rainDuration = 5;
  RandomRange rainIntervalRange{15, 20};
  RandomRange windChangeIntervalRange{10, 20};
  RandomRange beeSpawnIntervalRange{6, 9};
  std::vector<PlatformData> platforms;
};

/// The list of levels of a game, as the quest's configuration gives it, and the level being played.
class LevelsData {
 public:
  int lives = 3;
  std::vector<LevelData> levels;

  int curLevel() const { return m_curLevel; }
  const LevelData& curLevelData() const { return levels.at(m_curLevel); }
  /// Moves on to the next level; false when there is none, or when it has fewer than two elements.
  bool Next();

  /// The list as indented JSON.
  std::string ToString() const;
  /// None when the text is not a level list.
  static std::optional<LevelsData> FromJson(const std::string& json);

 private:
  int m_curLevel = -1;
};

/// Level layouts in their XML form, which converts into a level list.
namespace XML {

struct LevelObject {
  std::string type;
  float x = 0, y = 0;
  float moveDist = 0, moveSpeed = 0;
};

struct Level {
  std::string id;
  std::vector<LevelObject> levelObjects;
};

struct LevelsDataXML {
  std::vector<Level> levels;

  std::string ToXML() const;
  std::string ToString() const { return ToXML(); }
  /// Throws when the text is not XML.
  static LevelsDataXML FromXML(const std::string& xml);
};

}  // namespace XML

/// Every level of the layouts, with each level's first element at x 0 and x positions scaled by `posXScaling`.
LevelsData FromXMLData(const XML::LevelsDataXML& xmlData, float posXScaling);

}  // namespace pelluna::PinselAdventure
