#pragma once

#include "client/account/guidance/IDestination.h"
#include "world/characters/mounts/MountPlayer.h"

namespace pelluna {

/// The seat at an arcade machine, which opens the arcade's window for the player's current pet.
class ArcadeMountPlayer : public MountPlayer, public IDestination {
 public:
  static void Describe(Type<ArcadeMountPlayer>& type);
  void Start() override;
  void OnMounted(const Weak<IPetBehaviour>& pet);

  bool DestinationFound(const Ref<Destination>& destination) override;
  /// Seats the pet at once, as soon as it exists.
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> destination) override;
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> pointerData) override;

 protected:
  /// The player's current pet has sat down.
  virtual void Open();

 private:
  bool initialized = false;
};

/// The seat at a showroom's kiosk, which opens the place's store.
class ShowroomMountPlayer : public ArcadeMountPlayer {
 protected:
  void Open() override;
};

}  // namespace pelluna
