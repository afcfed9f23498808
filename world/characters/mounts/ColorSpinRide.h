#pragma once

#include "world/characters/mounts/MountPlayer.h"

namespace pelluna {

class Animator;

/// A spinning ride with an animation for each colour, which begins only when a revolution ends.
class ColorSpinRide : public MountPlayer {
 public:
  static void Describe(Type<ColorSpinRide>& type);
  void OnCreate() override;

  void StartAnimation(const String& color);
  void StopAnimation(const String& color);
  void OnRevolutionComplete();

 private:
  /// Those that wait for the end of the revolution.
  List<String> animationTriggers;
  Weak<Animator> animator;
};

}  // namespace pelluna
