/*
 * Follows one pointer from frame to frame and decides which objects hear of it. MoveTo finds the
 * hit and settles hovering and dragging; Press, Release and TurnWheel then act on that hit instead
 * of searching again. Press fixes who is owed the release, the click and the drag, Drag and
 * JoinGesture may withdraw the click, and EndPress clears them all. Handlers share the one event,
 * so its fields are set before each call that relies on them.
 */
#include "engine/ui/pointer/PointerTracker.h"

#include <algorithm>

#include "engine/ui/pointer/Focus.h"
#include "engine/ui/pointer/Pointers.h"

namespace pelluna {
namespace {

constexpr float kQuickSuccession = 0.3f;

bool Holds(const std::vector<Weak<SceneObject>>& objects, const Weak<SceneObject>& object) {
  return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace

bool ClickCounter::InQuickSuccession(Vector2 position) const {
  return Time::Unscaled() - lastTime < kQuickSuccession &&
         Vector2::Distance(position, lastPosition) < Pointers::DragThreshold();
}

// A press on nothing never continues a series. Each press is measured against the one before, not
// the first: presses at 0, 0.2 and 0.4 on one spot count 1, 2 and 3.
int ClickCounter::Count(const Weak<SceneObject>& pressed, Vector2 position) {
  const bool again = pressed && pressed == lastPressed && InQuickSuccession(position);
  lastPressed = pressed;
  lastPosition = position;
  lastTime = Time::Unscaled();
  return count = again ? count + 1 : 1;
}

// A control that is gone leaves lastControl empty, just as if none had been pressed;
// lastControlPressed tells the two apart.
bool ClickCounter::FallsThrough(const PointerHit& hit, Vector2 position) const {
  if (hit.isInterface || !lastControlPressed || (lastControl && lastControl->IsActive())) return false;
  return Time::Unscaled() - lastControlTime < kQuickSuccession &&
         Vector2::Distance(position, lastControlPosition) < Pointers::DragThreshold();
}

void ClickCounter::Remember(const PointerHit& hit, Vector2 position) {
  if (!hit.isInterface || !hit.object) return;
  lastControlPressed = true;
  lastControl = hit.object;
  lastControlPosition = position;
  lastControlTime = Time::Unscaled();
}

PointerTracker::PointerTracker(int pointerId, Vector2 position) {
  event->pointerId = pointerId;
  event->position = position;
}

void PointerTracker::MoveTo(Vector2 position) {
  event->delta = position - event->position;
  event->position = position;
  event->wheel = {};
  // Looked up even when the pointer rests, since objects may move or vanish beneath it.
  event->hit = Pointers::TopHitAt(position);
  Hover(event->hit.object);
  if (down && event->delta != Vector2()) Drag();
}

// Compares the old chain of ancestors with the new one. Moving between two buttons of one panel
// sends an exit to the first and an enter to the second, while the panel hears nothing.
void PointerTracker::Hover(const Weak<SceneObject>& object) {
  std::vector<Weak<SceneObject>> now;
  for (SceneObject* above = object.Get(); above; above = above->ParentPointer()) now.push_back(above);
  const std::vector<Weak<SceneObject>> before = std::exchange(event->hovered, now);
  for (const Weak<SceneObject>& left : before) {
    if (!Holds(now, left)) Pointers::Send(left, &PointerExitHandler::OnPointerExit, event);
  }
  for (const Weak<SceneObject>& entered : now) {
    if (!Holds(before, entered)) Pointers::Send(entered, &PointerEnterHandler::OnPointerEnter, event);
  }
}

void PointerTracker::Press(ClickCounter& clicks) {
  // A swallowed press goes on with no object: the pointer is down, but no handler is found.
  const Weak<SceneObject> object = clicks.FallsThrough(event->hit, event->position) ? nullptr : event->hit.object;
  clicks.Remember(event->hit, event->position);
  const Weak<SceneObject> downTarget = Pointers::FindHandler<PointerDownHandler>(object);
  clickTarget = Pointers::FindHandler<PointerClickHandler>(object);
  down = true;
  event->pressPosition = event->position;
  event->pressHit = event->hit;
  // The object that took the press also gets the release, even if a nearer one handles only
  // releases.
  event->pressed = downTarget ? downTarget : Pointers::FindHandler<PointerUpHandler>(object);
  event->dragged = Pointers::FindHandler<PointerDragHandler>(object);
  event->dragging = false;
  event->canClick = true;
  event->clickCount = clicks.Count(clickTarget ? clickTarget : event->pressed, event->position);

  Focus::FollowPress(object);
  Pointers::Send(downTarget, &PointerDownHandler::OnPointerDown, event);
  Pointers::Send(event->dragged, &PointerDragHandler::OnDragPossible, event);
}

void PointerTracker::Drag() {
  if (!event->dragging) {
    // Measured in a straight line from the press. Once dragging is set, coming back does not end
    // the drag.
    if (Vector2::Distance(event->position, event->pressPosition) < Pointers::DragThreshold()) return;
    event->canClick = false;
    // With nothing to drag, clickTarget stays, so a release over it still clicks although canClick
    // is false.
    if (!event->dragged) return;
    event->dragging = true;
    clickTarget = nullptr;
    Pointers::Send(event->dragged, &PointerDragHandler::OnBeginDrag, event);
    // A button in a list lets go as soon as the list starts to scroll.
    if (event->pressed != event->dragged) {
      Pointers::Send(event->pressed, &PointerUpHandler::OnPointerUp, event);
      // Forgotten here, or Release would send it a second OnPointerUp.
      event->pressed = nullptr;
    }
  }
  Pointers::Send(event->dragged, &PointerDragHandler::OnDrag, event);
}

void PointerTracker::Release() {
  if (!down) return;
  const Weak<SceneObject> object = event->hit.object;
  // Settled before OnPointerUp, whose handlers may hide or disable the target.
  const bool clicks = clickTarget && clickTarget == Pointers::FindHandler<PointerClickHandler>(object);
  Pointers::Send(event->pressed, &PointerUpHandler::OnPointerUp, event);
  if (clicks) Pointers::Send(clickTarget, &PointerClickHandler::OnPointerClick, event);
  if (event->dragging && event->dragged) {
    Pointers::Send(Pointers::FindHandler<PointerDropHandler>(object), &PointerDropHandler::OnDrop, event);
  }
  EndPress();
}

// The press itself stays down, so its release and any drag are still sent.
void PointerTracker::JoinGesture() {
  if (!down || event->pressHit.isInterface) return;
  event->canClick = false;
  clickTarget = nullptr;
}

// OnEndDrag goes out first, while the event still holds the press and the drag.
void PointerTracker::EndPress() {
  if (event->dragging) Pointers::Send(event->dragged, &PointerDragHandler::OnEndDrag, event);
  down = event->dragging = event->canClick = false;
  clickTarget = event->pressed = event->dragged = nullptr;
}

// Needs MoveTo earlier in the frame, which finds the hit and clears the last turn.
void PointerTracker::TurnWheel(Vector2 notches) {
  event->wheel = notches;
  Pointers::Send(Pointers::FindHandler<PointerWheelHandler>(event->hit.object), &PointerWheelHandler::OnWheel, event);
}

void PointerTracker::Leave() {
  if (down) {
    event->canClick = false;
    Pointers::Send(event->pressed, &PointerUpHandler::OnPointerUp, event);
    EndPress();
  }
  // No object means an empty chain, so everything still hovered gets its exit.
  Hover(nullptr);
}

}  // namespace pelluna
