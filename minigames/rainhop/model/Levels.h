#pragma once

#include <array>
#include <string>
#include <vector>

namespace pelluna::RainHop {

/// One level's row of objects along the pond: the kind of each, where it stands (its world x is twice that), the
/// points of its checkpoints in order and, for the levels with logs, two numbers a log, of which the first is its
/// travel.
struct Layout {
  std::vector<std::string> objects;
  std::vector<float> distance;
  std::vector<float> scorePoints;
  std::vector<float> logs;
};

/// The ten built-in levels.
const std::array<Layout, 10>& Levels();

}  // namespace pelluna::RainHop
