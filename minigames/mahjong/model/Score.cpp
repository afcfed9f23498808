/*
 * Works out time allowances and points from the mode, the tile count and the factor d, holding no
 * state, so equal arguments give equal results.
 */
#include "minigames/mahjong/model/Score.h"

#include <cmath>

#include "minigames/mahjong/model/Constants.h"

namespace pelluna::Mahjong::Score {

// With 72 tiles and d of 2, classic gives 72 * 2 * 6 + 36 = 900 seconds and quick gives 588.
float GetTime(const std::string& mode, int tiles, int d) {
  if (mode == kModeClassic || mode == kModeTarget) return static_cast<float>(tiles * d * 6 + 36);
  if (mode == kModeQuick) return static_cast<float>(tiles * d * 4 + 12);
  return 0;
}

int GetTimeBonus(const std::string& mode, float seconds, int tiles, int d) {
  float scale = 0;
  if (mode == kModeClassic) scale = 100;
  if (mode == kModeQuick) scale = 10;
  if (mode == kModeTarget) scale = 50;
  // An unknown mode leaves here, before GetTime would return 0 as the divisor.
  if (scale == 0) return 0;
  return static_cast<int>(std::floor(seconds / GetTime(mode, tiles, d) * scale));
}

int PointsForWin(const std::string& mode, int tiles, int d, int level) {
  // The integer division comes before the level: 10 tiles, d of 1 and level 3 give 3 * 2 = 6, not
  // 7.
  if (mode == kModeClassic) return level * ((tiles * d) / 4);
  if (mode == kModeQuick) return level * ((tiles * d) / 16);
  if (mode == kModeTarget) return level * ((tiles * d) / 6);
  return 0;
}

int PointsForPair(const std::string& mode) {
  if (mode == kModeClassic || mode == kModeTarget) return 10;
  if (mode == kModeQuick) return 3;
  return 0;
}

int PointsForType(const std::string& mode, int d) {
  if (mode == kModeClassic) return 3 * d;
  if (mode == kModeQuick) return d;
  if (mode == kModeTarget) return 10 * d;
  return 0;
}

int PointsForClass(const std::string& mode, int d) {
  if (mode == kModeClassic) return 5 * d;
  if (mode == kModeQuick) return d;
  if (mode == kModeTarget) return 2 * d;
  return 0;
}

}  // namespace pelluna::Mahjong::Score
