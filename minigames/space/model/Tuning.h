#pragma once

#include <array>
#include <map>
#include <string>

namespace pelluna::StarPlunder {

/// The space game's tuning. Distances are in level pixels of a 640 x 427 design screen with y pointing down; angles
/// are in degrees, clockwise on the screen. The scene may replace the fields marked (scene).
struct Tuning {
  int SCREEN_WIDTH = 640;       // (scene)
  int SCREEN_HEIGHT = 427;      // (scene)
  float PI_180 = 0.017453292f;  // (scene) degrees to radians
  float _180_PI = 57.295776f;   // (scene) radians to degrees
  float TWO_PI = 6.2831855f;    // (scene)
  float GRAVITY = 1100;         // level pixels per second squared, toward +y
  float JAMP_SPEED = 800;       // launch speed from a planet
  float TWO_JAMP_Y = -600;
  float GUN_SHOOT = 2000;  // launch speed from a gun
  std::map<std::string, int> SCORE_BOTTLE_SHOOT{{"Bottle1", 5}, {"Bottle2", 15}, {"Bottle3", 10}, {"BottleCoin", 20}};
  int SCORE_BOSS_BOTTLE_SHOOT = 100;
  std::string BOSS_BOTTLE_ID = "UFO";  // (scene)
  int COMBO_X2 = 30, COMBO_X3 = 60, COMBO_X4 = 90;
  int SUPER_COMBO_COUNT_BOTTLE = 7;
  std::array<float, 4> PLANET_ROTATE_SPEED{1.0f, 1.06f, 1.12f, 1.18f};
  int SCORE_BRONZE_MEDAL = 10000, SCORE_SILVER_MEDAL = 50000, SCORE_GOLD_MEDAL = 100000;
  float GUNPOINT_X = 70, GUNPOINT_Y = -20;  // the muzzle in the gun's own frame
  float MIN_DISTANCE_PLANET_TO_BOTTLE = 55;
  float MIN_DISTANCE_GUN_TO_BOTTLE = 90;
  float MIN_DISTANCE_BOTTLE_TO_BOTTLE = 60;
  float MIN_DISTANCE_PLANET_TO_PLANET = 100;
  float BOTTLE_RADIUS = 20;       // (scene)
  float BOTTLE_BOSS_RADIUS = 45;  // (scene)
  float minPlanetRadius = 60;
  float maxPlanetRadius = 230;
};

}  // namespace pelluna::StarPlunder
