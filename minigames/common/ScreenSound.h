#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class SoundSheduler;

/// A sound that goes with a screen: each time its object shows, `plays` starts and `stops` stops on the scene's
/// SoundSheduler, as a final screen silences the theme. `stops` is stopped once more when it first starts, after a
/// sound begun in the frame in which it showed.
class ScreenSound : public Component {
 public:
  static void Describe(Type<ScreenSound>& type);
  void OnEnable() override;
  void Start() override;

 private:
  Weak<SoundSheduler> soundSheduler;
  String plays, stops;
};

}  // namespace pelluna
