#pragma once

#include "engine/physics/ContactHandler.h"
#include "engine/scene/Component.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class BoxCollider;
class Collider;
class Image;
class PlxPlayerAvatar;

/// Two trigger boxes, one in the other. It shows an icon while the player's pet is in the inner one, and sends
/// "ExitOuterBounds" upward when the pet walks out of that.
class ProximityDetection : public Component, public ContactHandler {
 public:
  static void Describe(Type<ProximityDetection>& type);

  void OnCreate() override;
  void OnDestroy() override { CleanUp(); }
  void OnTriggerEnter(const Weak<Collider>& other) override;
  void OnTriggerExit(const Weak<Collider>& other) override;

 private:
  void SetIconState(bool bonusAvailable) const;
  void CleanUp();
  void LastBaby_OnPlayerAvatarBonusAvailableChanged(bool, bool current, PlxOID parentId);

  Weak<SceneObject> iconAnchor;
  Weak<Image> iconTarget;
  Weak<BoxCollider> innerCollider;
  Weak<BoxCollider> outerCollider;
  /// The icon is green while the baby in the player's stroller has a bonus to collect.
  bool babiesOnly = false;
  Ref<PlxPlayerAvatar> lastBaby;
};

}  // namespace pelluna
