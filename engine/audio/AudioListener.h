#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// The place from which sources with a range are heard. Of several, the one enabled last counts.
class AudioListener : public Component {
 public:
  /// None when no listener is enabled; every source is then heard in full.
  static Weak<AudioListener> Current();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pelluna
