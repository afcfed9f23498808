/*
 * Binds the tuning values to the names under which the scene stores them. The fields themselves
 * are inherited from Tuning, so Describe only lists them, and Game copies that part into its run
 * each time a run starts.
 */
#include "minigames/candyrunner/Constant.h"

namespace pelluna::SweetDash {

PELLUNA_COMPONENT(Constant);

void Constant::Describe(Type<Constant>& type) {
  using Self = Constant;
  // A name must match the scene's spelling exactly, odd ones such as _1_DISTANCE_RATIO included,
  // and a value of Tuning that is not listed here is not bound to the scene. A new tuning value
  // therefore needs its member in Tuning and an entry here.
  type.Field("isGod", &Self::isGod)
      .Field("_1_DISTANCE_RATIO", &Self::_1_DISTANCE_RATIO)
      .Field("DISTANCE_SIGN_REPLAY", &Self::DISTANCE_SIGN_REPLAY);
  type.Field("MIN_HERO_X_SPEED", &Self::MIN_HERO_X_SPEED)
      .Field("GENERAL_POINT_MODIFIER", &Self::GENERAL_POINT_MODIFIER)
      .Field("MAX_HERO_X_SPEED", &Self::MAX_HERO_X_SPEED)
      .Field("HUNGRY_SPEED", &Self::HUNGRY_SPEED)
      .Field("MAX_HERO_Y_SPEED", &Self::MAX_HERO_Y_SPEED);
  type.Field("MAGNET_TIME", &Self::MAGNET_TIME)
      .Field("EAT_MAGNET_DISTANCE_2", &Self::EAT_MAGNET_DISTANCE_2)
      .Field("DINO_TIME", &Self::DINO_TIME)
      .Field("DINO_ADD_SPEED", &Self::DINO_ADD_SPEED)
      .Field("DINO_INVULNERABILITY_AFTER_END", &Self::DINO_INVULNERABILITY_AFTER_END);
  type.Field("GRAVITY", &Self::GRAVITY)
      .Field("JUMP_SPEED", &Self::JUMP_SPEED)
      .Field("ADD_JUMP_TIME", &Self::ADD_JUMP_TIME)
      .Field("ADD_SPEED_JUMP", &Self::ADD_SPEED_JUMP)
      .Field("SPRINGBOARD_JUMP_SPEED", &Self::SPRINGBOARD_JUMP_SPEED);
  type.Field("BIRD_SPEED", &Self::BIRD_SPEED).Field("MOUSE_SPEED", &Self::MOUSE_SPEED);
  type.Field("FIRST_BACKGROUND_ID", &Self::FIRST_BACKGROUND_ID)
      .Field("SECOND_BACKGROUND_ID", &Self::SECOND_BACKGROUND_ID)
      .Field("CHANGE_BACKGROUND_DISTANCE", &Self::CHANGE_BACKGROUND_DISTANCE);
  type.Field("TIME_ADD_SPEED", &Self::TIME_ADD_SPEED)
      .Field("ENEMY_ADD_SPEED", &Self::ENEMY_ADD_SPEED)
      .Field("SAND_ADD_SPEED", &Self::SAND_ADD_SPEED)
      .Field("DIFFICULTY_THRESHOLD", &Self::DIFFICULTY_THRESHOLD)
      .Field("DIFFICULTY_DISTANCE", &Self::DIFFICULTY_DISTANCE);
  type.Field("CANDY_POINTS", &Self::CANDY_POINTS)
      .Field("STAR_POINTS", &Self::STAR_POINTS)
      .Field("MOUSE_POINTS", &Self::MOUSE_POINTS)
      .Field("BIRD_POINTS", &Self::BIRD_POINTS);
}

}  // namespace pelluna::SweetDash
