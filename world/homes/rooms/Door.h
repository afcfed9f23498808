#pragma once

#include <utility>
#include <vector>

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
  /// Lays the frame, the leaves and the wall's cut down with the wall that the door stands in, or stands them up again.
  /// The way through and the trigger stay as they are, so that the pet still walks through the folded wall, but a
  /// folded door takes no taps.
  void Fold(bool folded, bool now = false);
  /// Whether every shown part lies flat by now.
  bool IsFolded() const;
  // The points before and behind the door, wherever it stands by now.
  Vector3 StartPoint() const;
  Vector3 EndPoint() const;

 private:
  bool IsOnEndSide(Vector3 position) const;
  bool IsBlockedOn(const Ref<Tile>& tile) const;
  void SwingTo(float angle, float angleL, const Weak<AudioSource>& sound, int cameraPriority);
  Routine Swing(Weak<SceneObject> leaf, Quaternion target);
  /// What stands beside the way through, each with its standing scale.
  std::vector<std::pair<Weak<SceneObject>, Vector3>> ShownParts();
  Routine FoldParts(bool folded);
  void TakeTaps(bool take);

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
  std::vector<std::pair<Weak<SceneObject>, Vector3>> shownParts;
  bool partsFound = false;
  bool folded = false;
  int standingLayer = 0;
  RoutineHandle folding;
  RoutineHandle swing;
  RoutineHandle swingL;
};

}  // namespace pelluna
