#pragma once

#include "core/math/Vector2.h"
#include "engine/physics/ContactHandler.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "world/homes/rooms/MaskDepth.h"

namespace pelluna {

class AudioSource;
class NavLink;
class Tile;
class VirtualCamera;

/// A door of a home. It swings open for whoever comes near, and a click sends the player's pet through it.
class Door : public MaskDepth,
             public ContactHandler,
             public PointerClickHandler,
             public PointerEnterHandler,
             public PointerExitHandler {
 public:
  static void Describe(Type<Door>& type);
  void OnCreate() override;

  void OnPointerEnter(const Ref<PointerEvent>& event) override;
  void OnPointerExit(const Ref<PointerEvent>& event) override;
  void OnPointerClick(const Ref<PointerEvent>& event) override;
  void OnTriggerEnter(const Weak<Collider>& other) override;
  void OnTriggerExit(const Weak<Collider>& other) override;

  /// Whether furniture stands in the doorway, on either side.
  bool IsOccupied() const;
  // The points before and behind the door, wherever it stands by now.
  Vector3 StartPoint() const;
  Vector3 EndPoint() const;

 private:
  bool IsOnEndSide(Vector3 position) const;
  bool IsBlockedOn(const Ref<Tile>& tile) const;
  void SwingTo(float angle, float angleL, const Weak<AudioSource>& sound, int cameraPriority);
  Routine Swing(Weak<SceneObject> leaf, Quaternion target);

  Weak<NavLink> link;
  Weak<SceneObject> theDoor;
  Weak<SceneObject> theDoorL;
  // In degrees: x for a walker from the end's side, y for one from the start's.
  Vector2 openClosedAngle{275, 85};
  Vector2 openClosedAngleL{85, 275};
  Weak<VirtualCamera> followCamera;
  Weak<AudioSource> openSound;
  Weak<AudioSource> closeSound;
  float openSpeed = 7;
  /// How far the two points lie from the door, in lengths of the link's ends.
  float reach = 2.5f;
};

}  // namespace pelluna
