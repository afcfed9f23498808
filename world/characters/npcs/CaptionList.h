#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// A character's captions: children named after the voice lines that they print.
class CaptionList : public Component {
 public:
  /// Shows the caption of that name and hides every other.
  void Toggle(const String& name, bool isOn);
  void AllOff();
};

}  // namespace pelluna
