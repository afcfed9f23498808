#pragma once

namespace pelluna::Fruzzle {

/// The name of the music.
inline constexpr const char* kTheme = "theme";

struct Constants {
  static constexpr int CELLS_IN_COLUMN = 9;
  static constexpr int CELLS_IN_ROW = 7;
  static constexpr int COUNT_OF_LEVELS = 30;
  static constexpr int COUNT_OF_LIVES = 3;
};

}  // namespace pelluna::Fruzzle
