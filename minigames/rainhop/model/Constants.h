#pragma once

#include <array>

namespace pelluna::RainHop {

/// The rain-hop game's tuning by level (index 0 is the first level), the current level and the lives left.
struct Constants {
  using Table = std::array<float, 10>;
  int levelID = 0;
  int lives = 0;
  /// 0: a rain may start while the frog sits on a rock.
  std::array<int, 10> RAIN_STONE_CHANCE{1, 0, 1, 1, 1, 0, 0, 1, 0, 1};
  /// The chance of rain at a random check, in percent, and what a check without rain adds to it.
  Table RAIN_FREQ{10, 100, 15, 20, 35, 100, 100, 30, 100, 1};
  Table RAIN_MOD{2, 1, 3, 4, 4, 1, 1, 6, 1, 1};
  /// Seconds between random checks; 0: none.
  Table RANDOM_RAIN_CHECK{10, 0, 10, 10, 10, 0, 0, 10, 0, 9999999};
  float PRE_RAIN_TIMER = 4.5f;
  Table WATER_COVER{3.25f, 2, 3.25f, 3.25f, 3.25f, 3.25f, 1.75f, 3.25f, 0.5f, 3.25f};
  Table WATER_RISE{3, 8, 3, 3, 3, 3, 3, 3, 35, 3};
  Table WATER_STAY{5, 5, 5, 5, 5, 1, 4, 4, 999999, 1};
  Table WATER_LOWER{2, 8, 2, 2, 2, 1, 3, 2, 10, 1};
  /// Seconds of time bonus.
  Table BONUSES{75, 80, 90, 100, 100, 125, 115, 100, 90, 100};
  Table LILY_SINK_TIME{7, 6, 5, 5, 5, 5, 5, 5, 5, 5};
  float LILI_SINK_TIME_ADD = 2;
  Table MUSHROOM_BREAK_TIME{6, 5, 4, 4, 4, 4, 4, 4, 4, 4};
  int COUNT_OF_LEVELS = 10;
  /// Half the seconds between bees.
  Table BEE_SPAWN{99999, 999999, 2, 2, 999999, 999999, 999999, 3, 999999, 5};
};

}  // namespace pelluna::RainHop
