#pragma once

namespace pelluna {

/// How a pet feels, as its record and its model show it. Tired combines with the others.
enum class PetMood {
  None = 0,
  Tired = 1,
  Grumpy = 2,
  GrumpyTired = 3,
  Happy = 4,
  HappyTired = 5,
  Neutral = 8,
  HappyNeutral = 12,
  Sad = 16
};

}  // namespace pelluna
