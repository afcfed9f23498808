/*
 * Keeps the current level for the rest of the game: its data, the elements placed from it, its
 * weather, water and bees, and the platform stored last. The data goes in through SetLevel as a
 * copy, and Build takes none, so it has to be set first. Scene objects are held by Weak
 * references, so callers test each one before they use it.
 */
#pragma once

#include "minigames/adventure/AbsGameListener.h"
#include "minigames/adventure/model/Levels.h"

namespace pelluna::PinselAdventure {

class AbsPlatform;
class BeeController;
class RainController;
class WaterLevel;
class WindController;

/// Turns a level's data into placed elements, puts them back for each try, and clears them.
class LevelBuilder : public AbsGameListener {
 public:
  static void Describe(Type<LevelBuilder>& type);
  void Initialize(GameController& game) override;
  void SetLevel(const LevelData& data) { m_data = data; }
  void Build(GameController& controller, PinselController& player);
  void Reset() override;
  void Clear();

  // Dereferences the optional without a check, so ask hasLevel() first, as BeeController::Reset
  // does.
  const LevelData& curLevelData() const { return *m_data; }
  /// Whether a level's data is set, which its elements read while it is built.
  bool hasLevel() const { return m_data.has_value(); }
  // Both parts have to hold: with the flag set but no elements in the list, the level doesn't
  // count as built.
  bool isBuilt() const { return built && !m_gameElements.empty(); }
  const Weak<RainController>& rain() const { return m_rain; }
  const Weak<WaterLevel>& water() const { return m_water; }
  const Weak<WindController>& wind() const { return m_wind; }
  const Weak<BeeController>& bee() const { return m_bee; }
  const Weak<AbsPlatform>& lastPlatform() const { return m_lastPlatform; }
  void SetLastPlatform(const Weak<AbsPlatform>& platform) { m_lastPlatform = platform; }
  const std::vector<Weak<AbsGameColliders>>& Elements() const { return m_gameElements; }
  const std::vector<Weak<SceneObject>>& Prefabs() const { return m_prefabs; }

 private:
  void ResetWeather();

  Weak<SceneObject> m_elementsContainer;
  Weak<RainController> m_rain;
  Weak<WaterLevel> m_water;
  Weak<WindController> m_wind;
  Weak<BeeController> m_bee;
  std::vector<Weak<SceneObject>> m_prefabs;
  std::optional<LevelData> m_data;
  std::vector<Weak<AbsGameColliders>> m_gameElements;
  bool built = false;
  Weak<AbsPlatform> m_lastPlatform;
};

}  // namespace pelluna::PinselAdventure
