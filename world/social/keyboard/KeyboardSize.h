#pragma once

#include "engine/scene/Type.h"

namespace pelluna {

/// How much the chat dock grows, in interface units, when its letter keys are fully up on a phone.
struct KeyboardSize {
  float width = 0;
  float height = 0;
  float offsetMin = 0;
  float offsetMax = 0;

  bool operator==(const KeyboardSize&) const = default;
};

}  // namespace pelluna
