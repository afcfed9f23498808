#pragma once

#include "engine/ui/pointer/PointerHandlers.h"
#include "world/characters/mounts/MountPlayer.h"

namespace pelluna {

class Stroller;

/// Takes a baby out of the stroller that is pushed to it. A ride gives it back by itself; any other does so when it is
/// clicked or the stroller goes away.
class MountBaby : public MountPlayer, public PointerClickHandler {
 public:
  static void Describe(Type<MountBaby>& type);
  void OnCreate() override;
  void OnDestroy() override;
  void OnTriggerEnter(const Weak<Collider>& other) override;
  void OnPointerClick(const Ref<PointerEvent>& event) override;
  /// Something has left the zone around the mount.
  void ExitOuterBounds(const Weak<Collider>& other);

  Promise<> Mount(Weak<PetController> controller, Weak<PlayerAvatarController> parentController) override;
  /// Resolves once no baby is on its way from a stroller or, for a ride, back to it.
  Promise<> WaitToRelease();
  /// The first of the signed-in player's babies that sits here.
  Weak<PetController> GetBaby() const;
  /// Tells the other players that the mount's animation has begun again.
  void NotifyResetAnimation();

 private:
  Promise<> TakeFrom(Weak<Stroller> stroller, Weak<PetController> baby);
  void HandBack(const Weak<PetController>& baby, const Weak<Stroller>& stroller);
  void OnPlayerActionNotify(Ref<PlxClientNotify> push);

  bool released = true;
};

}  // namespace pelluna
