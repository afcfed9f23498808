#pragma once

#include "client/shell/hud/GUIElement.h"
#include "core/object/Event.h"
#include "engine/physics/ContactHandler.h"
#include "world/homes/clicks/SetTarget.h"

namespace pelluna {

/// An object at which the pet must arrive before anything happens. A click sends the pet to its resting place, and it
/// has arrived on entering the object's trigger. Until OnExit, no click moves it.
class InteractiveObject : public SetTarget, public ContactHandler {
 public:
  static void Describe(Type<InteractiveObject>& type);

  /// Whether the pet is on its way here.
  bool IsTarget() const { return isTarget; }
  Weak<SceneObject> RestingPlace() const { return restingPlace; }
  /// Forgets that the pet is on its way.
  void CancelInteraction();
  /// Lets a pet that is on its way arrive, if it touches the object already.
  void TestCollider();
  virtual void TargetReached(const Weak<Collider>& target);
  /// Ends the visit: the HUD comes back, and the pet goes to the exit place.
  virtual void OnExit();
  /// Whether a visit hides the HUD until it ends.
  void SetHideUI(bool value) { hideUI = value; }
  /// Clicks the object as a tap of the player's would, for code that starts a visit itself: a character's bubble, a
  /// landing action.
  void Click();

  void Start() override;
  void OnDestroy() override;
  void OnPointerUp(const Ref<PointerEvent>& event) override;
  void OnTriggerEnter(const Weak<Collider>& other) override;
  void OnTriggerExit(const Weak<Collider>& other) override;

  Event<bool> OnTargetReached;
  Event<> OnClicked;

 protected:
  bool HasArrived() const { return static_cast<bool>(targetReached); }
  /// What code clicks with: a release that counts as a click and that no one has used.
  static Ref<PointerEvent> CodeClick();
  /// Whether a release is a click: the press that went down here was neither dragged away nor one finger of a pinch.
  /// Any other release only ends what the press began.
  static bool IsClick(const PointerEvent& event) { return event.canClick; }

 private:
  void HideInterface();
  void RestoreInterface();
  /// Listens for the end of the walk of `pet`, and of no other.
  void FollowWalk(const Weak<IPetBehaviour>& pet);
  void OnWalkEnded();
  /// Whether the walker stands against the object with the seat that it heads for.
  bool TouchesItsSeat() const;

  Weak<SceneObject> restingPlace;
  Weak<SceneObject> exitPlace;
  /// Switches the collider off while the pet stands here.
  bool disableCollider = false;
  bool hideUI = true;
  bool isTarget = false;
  Weak<Collider> targetReached;
  /// The pet whose walk here is awaited.
  Weak<IPetBehaviour> walker;
  PermissionSet permissionsSet;
};

}  // namespace pelluna
