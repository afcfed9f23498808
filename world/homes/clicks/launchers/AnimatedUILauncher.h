#pragma once

#include "world/homes/clicks/InteractiveObject.h"

namespace pelluna {

class Animator;

/// A machine that opens up when it is clicked, and shows its panel once it has had time to and the pet has arrived.
class AnimatedUILauncher : public InteractiveObject {
 public:
  static void Describe(Type<AnimatedUILauncher>& type);

  void OnPointerUp(const Ref<PointerEvent>& event) override;
  void TargetReached(const Weak<Collider>& target) override;
  void UIWasClosed();

 private:
  void OnDelayOver();
  void LaunchWhenReady();
  void SetOpen(bool open);

  String prefabPath;
  float minDelayToOpen = 0;
  Weak<Animator> animator;
  String onAnim = "Start";
  String offAnim = "End";
  bool timeExpired = false;
  bool isUILaunched = false;
  bool isItemInOpenState = false;
};

}  // namespace pelluna
