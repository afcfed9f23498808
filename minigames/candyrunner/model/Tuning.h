#pragma once

#include <string>

namespace pelluna::SweetDash {

/// Every speed, time, distance and score value of the candy runner, at the values that a scene starts from. The
/// scene's `Constant` stores its own; the operations and the constants are fixed.
struct Tuning {
  static constexpr float WorldScale() { return 0.03f; }
  static constexpr float CAND_ADD_SPEED() { return 0.18f; }
  static constexpr float STAR_ADD_SPEED() { return 1.5f; }

  static constexpr float worldScale = 0.03f;
  static constexpr float DISTANCE_RATIO = 500;
  static constexpr int EMPTY_HIT = 0, CANDY_HIT = 1, BOOM_HIT = 2, DEAD_HIT = 3;

  bool isGod = false;
  float _1_DISTANCE_RATIO = 0.002f;
  float DISTANCE_SIGN_REPLAY = 500;
  float MIN_HERO_X_SPEED = 9;
  float GENERAL_POINT_MODIFIER = 3;
  float MAX_HERO_X_SPEED = 15;
  float HUNGRY_SPEED = 11.55f;
  float MAX_HERO_Y_SPEED = -45;
  float MAGNET_TIME = 5;
  float EAT_MAGNET_DISTANCE_2 = 6;
  float DINO_TIME = 7;
  float DINO_ADD_SPEED = 2.4f;
  float DINO_INVULNERABILITY_AFTER_END = 1;
  float GRAVITY = 69;
  float JUMP_SPEED = 23.4f;
  float ADD_JUMP_TIME = 0.4f;
  float ADD_SPEED_JUMP = 22.5f;
  float SPRINGBOARD_JUMP_SPEED = 37.5f;
  float BIRD_SPEED = -4.5f;
  float MOUSE_SPEED = -1.5f;
  std::string FIRST_BACKGROUND_ID = "Bg1";
  std::string SECOND_BACKGROUND_ID = "Bg2";
  float CHANGE_BACKGROUND_DISTANCE = 600;
  float TIME_ADD_SPEED = -1.2f;
  float ENEMY_ADD_SPEED = -1.65f;
  float SAND_ADD_SPEED = -0.024f;
  float DIFFICULTY_THRESHOLD = 10000;
  float DIFFICULTY_DISTANCE = 1000;
  int CANDY_POINTS = 3;
  int STAR_POINTS = 10;
  int MOUSE_POINTS = 20;
  int BIRD_POINTS = 30;
};

}  // namespace pelluna::SweetDash
