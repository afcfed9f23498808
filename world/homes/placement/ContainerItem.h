#pragma once

#include "core/async/Promise.h"
#include "world/homes/clicks/InteractiveObject.h"

namespace pelluna {

class Animator;
class Collider;
class PlxPlayerItem;

/// On a placed storage container. Its window opens once the pet has come and the delay, if any, has run out.
class ContainerItem : public InteractiveObject {
 public:
  static void Describe(Type<ContainerItem>& type);

  void Initialize(const Ref<PlxPlayerItem>& item) { parentPlayerItem = item; }
  bool IsTimed() const { return minDelayToOpen > 0; }
  virtual void LaunchContainerUI();
  void OnUIClosed();

  void OnPointerUp(const Ref<PointerEvent>& event) override;
  void TargetReached(const Weak<Collider>& target) override;

 private:
  void OnDelayExpired();
  Promise<> OpenWindow();

  float minDelayToOpen = 0;
  Weak<Animator> animator;
  String onAnim = "Start";
  String offAnim = "End";
  bool timeExpired = false;
  bool isUILaunched = false;
  bool isItemInOpenState = false;
  Ref<PlxPlayerItem> parentPlayerItem;
};

}  // namespace pelluna
