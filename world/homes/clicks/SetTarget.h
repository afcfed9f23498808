#pragma once

#include "client/shell/widgets/CursorOver.h"

namespace pelluna {

class IMountPlayer;
class IPetBehaviour;

/// Sends the player's pet to where this object is clicked or, if it has seats, to the nearest free one.
class SetTarget : public CursorOver, public PointerDownHandler, public PointerUpHandler {
 public:
  static void Describe(Type<SetTarget>& type);
  /// The interactive object at which the pet stands. While there is one, no click moves the pet.
  static Weak<SetTarget> Current();
  /// What moves the active pet: its own behaviour or its vehicle's. Without a session, whatever is tagged "Player".
  static Weak<IPetBehaviour> CurrentPet();

  // These tell whether a walk has begun.
  bool React(Vector3 target, int numberOfClicks);
  /// As if the object had been clicked at its own position.
  bool OnSetTarget();
  /// Moves the pet that the last press has found.
  bool OnSetTarget(Vector3 position) { return React(position, 1); }

  void Start() override;
  void OnDestroy() override;
  void OnPointerDown(const Ref<PointerEvent>& event) override;
  void OnPointerUp(const Ref<PointerEvent>& event) override;

 protected:
  static void SetCurrent(const Weak<SetTarget>& value);

  /// Whether something else has this event: the system, edit mode, a dialog, another object or a group game.
  bool IsReleaseTaken(const Ref<PointerEvent>& event);
  bool SitsOutGroupGame() const;

  /// Takes clicks in edit mode too, and ends that mode.
  bool escapeEditMode = false;
  Weak<IPetBehaviour> controller;

 private:
  bool IsBlocked(const PointerEvent& event) const;
  /// Whether the release was left to what lies behind.
  bool CheckGroupGame(const Ref<PointerEvent>& event);
  void PassPointerEventThrough(const Ref<PointerEvent>& event);
  bool IsInHiddenRoom() const;
  void PassToSharedPiece(const Ref<PointerEvent>& event);
  bool GoToSeat(Vector3 target);
  void DisplayCursor(Vector3 target);

  bool ignoredInGroupGames = false;
  Weak<IMountPlayer> item;
  Weak<SceneObject> lastPointer;
};

}  // namespace pelluna
