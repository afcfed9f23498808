#pragma once

#include "core/object/Ref.h"
#include "core/text/String.h"

namespace pelluna {

class SceneObject;

/// The HUD's queue of small panels that slide in one at a time. The world's pop-ins implement it, so that the shell
/// can queue a message without knowing them.
class IPopInQueue {
 public:
  virtual ~IPopInQueue() = default;
  /// Queues a pop-in made from the template at `control`, with the text, for `duration` seconds.
  virtual Weak<SceneObject> PlayMessage(const String& text, const String& control, int duration) = 0;
};

}  // namespace pelluna
