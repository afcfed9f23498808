#pragma once

#include "engine/scene/Component.h"
#include "protocol/model/WirePairs.h"

namespace pelluna {

class PlayerAvatarController;

/// One seat of a mountable object. A pet that sits there is a child of its object.
class MountingPoint : public Component {
 public:
  int Ordinal() const { return identity ? identity->b.value_or(0) : 0; }
  /// From the moment a pet has sat down in this scene, whatever the server has granted.
  bool IsOccupied() const { return static_cast<bool>(occupant); }

  /// The object's id and the seat's ordinal.
  Ref<PlxOIDIntPair> identity;
  Weak<PlayerAvatarController> occupant;
};

/// The seat of a showroom's kiosk.
class ShowroomKioskMP : public MountingPoint {
 public:
  static void Describe(Type<ShowroomKioskMP>& type);
  void DoAnimation() {}
};

}  // namespace pelluna
