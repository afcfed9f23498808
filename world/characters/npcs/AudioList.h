#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// A character's voice lines: inactive children, named after their lines, whose sources play when they are activated.
class AudioList : public Component {
 public:
  /// Gives the length in seconds, or 0 if there is no such line.
  float PlayTrack(const String& name);
  void AllOff();
};

}  // namespace pelluna
