#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/math/Random.h"
#include "minigames/space/model/ChainConfig.h"
#include "minigames/space/model/Route.h"

namespace pelluna::StarPlunder {

using ChainList = std::vector<std::shared_ptr<ChainSetting>>;

/// Lays out the endless route: it flies the hop that leaves the last item, stands the next planet or gun on that
/// flight, places bottles along it, frames the camera and moves through the configuration's variants.
class ChainGenerator {
 public:
  static constexpr int START_VARIANT = 0;
  static constexpr int cache_num_points = 350;
  static constexpr float ZOOM_SPACE_LEFT = 50, ZOOM_SPACE_RIGHT = 35, ZOOM_SPACE_TOP = 150, ZOOM_SPACE_BOTTOM = 35;
  /// Radius draws tried before a planet that keeps landing too close gives way to a gun.
  static constexpr int kPlanetTries = 200;
  /// Answers, for the index of the latest sample, whether the flight goes on.
  using StopCalcPathDelegate = std::function<bool(int)>;

  explicit ChainGenerator(Tuning constants = {}, int64_t seed = 1);

  /// Reads the configuration into the tables, after emptying them. A configuration that is missing or cannot drive
  /// the route (see ChainJsonDataNew::Problem) gives way to the built-in one. Returns whether `json` was used.
  bool Init(const ChainJsonDataNew* json);
  void Deinit();

  std::shared_ptr<ChainSetting> getFirstGravity();
  void helpChain(ChainList& list);
  void generateNChain(int count, ChainList& list);

  Random& random() { return rng; }
  const Tuning& constants() const { return consts; }
  /// The scene's tuning, for the chains made from now on.
  void SetConstants(const Tuning& tuning) { consts = tuning; }
  int variant() const { return currentVariant; }
  int level() const { return currentLevel; }
  const std::vector<int>& levels() const { return levelList; }

  // The pieces below are open for tests and for the play side, which flies the same paths.
  /// Flies in steps of 0.01 s while `stop` answers true, or until the samples run out; returns the samples' count.
  int calc_path(float x0, float y0, float vx, float vy, const StopCalcPathDelegate& stop);
  /// A flight off a planet goes on until it has fallen 500 below its start, a shot until it is 2000 long.
  bool planetStopCalcPath(int i) const { return cache_y[i] - cache_y[0] < 500; }
  bool gunStopCalcPath(int i) const { return cache_dist[i] < 2000; }
  int get_planet_point(float distance, int count) const;
  int get_shoot_point(float distance, int count) const;
  float get_min_path_y(int e) const;
  float rotateAngleGun(const Settings& leaving);
  std::string planetColor(float x);
  void calcBounds(ChainSetting& chain) const;
  void set_bottle(const GravitySetting& first, ChainSetting& chain, int num, bool boss, int end);
  int randNumBottle(const GravitySetting& first);
  std::string bottleColor();
  int pathCount() const { return count; }
  const std::array<float, cache_num_points>& cacheX() const { return cache_x; }
  const std::array<float, cache_num_points>& cacheY() const { return cache_y; }
  const std::array<float, cache_num_points>& cacheLen() const { return cache_len; }
  const std::array<float, cache_num_points>& cacheDist() const { return cache_dist; }
  /// Sets the progression as a run in the middle of the level list would have it.
  void SetProgress(int variant, int level, int nextUpLevel) {
    currentVariant = variant;
    currentLevel = level;
    this->nextUpLevel = nextUpLevel;
  }

 private:
  std::shared_ptr<ChainSetting> generatePlanetChain(const PlanetSettings& planet);
  std::shared_ptr<ChainSetting> generateGunChain(const GunSettings& gun, const ChainSetting& previous);
  std::shared_ptr<ChainSetting> generateHelpPlanetChain(const PlanetSettings& planet);
  float getRotatePlanet();
  float V(std::vector<std::unique_ptr<IRandValue>>& table) { return table[currentVariant]->value(rng); }
  Rect PlanetCamera(const PlanetSettings& from, const GravitySetting& next, float minY, bool help) const;
  /// The direction of the step that ends at sample `k`, in degrees.
  float Direction(int k) const;
  int Last() const { return count - 1; }

  Tuning consts;
  Random rng;
  ChainJsonDataNew data;

  int currentVariant = START_VARIANT;
  int currentLevel = 0;
  std::vector<int> levelList;
  int nextUpLevel = 0;
  bool endHardChain = false;
  int endNextUpLevel = 0;
  std::vector<int> endLight, endHard;

  std::vector<float> GUN_AFTER_PLANET_PROBABLY, GUN_AFTER_GUN_PROBABLY, PLANET_BOSS_PROBABLY, GUN_BOSS_PROBABLY,
      SECOND_BOSS_PROBABLY, REVERSE_ROTATION_PROBABLY;
  std::vector<std::unique_ptr<IRandValue>> NUM_BOTTLE_FROM_PLANET, JAMP_ROTATE_FROM_PLANET, FLY_DISTANCE_FROM_PLANET,
      PLANET_RADIUS, LAND_ROTATION, PLANET_ROTATION;

  std::array<float, cache_num_points> cache_x{}, cache_y{}, cache_len{}, cache_dist{};
  int count = 1;
};

}  // namespace pelluna::StarPlunder
