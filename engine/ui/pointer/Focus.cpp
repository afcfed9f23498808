/*
 * Holds one weak reference to the focused object and tells the old object of its loss before the
 * new one of its gain.
 */
#include "engine/ui/pointer/Focus.h"

#include "engine/ui/pointer/Pointers.h"

namespace pelluna {
namespace {

Weak<SceneObject>& Focused() {
  static Weak<SceneObject> object;
  return object;
}

}  // namespace

Weak<SceneObject> Focus::Current() { return Focused(); }

void Focus::Set(const Weak<SceneObject>& object) {
  if (object == Focused()) return;
  Pointers::Send(std::exchange(Focused(), object), &FocusHandler::OnBlur);
  // An OnBlur handler may itself call Set; this check then keeps OnFocus from an object that has
  // already lost the focus.
  if (object == Focused()) Pointers::Send(object, &FocusHandler::OnFocus);
}

void Focus::FollowPress(const Weak<SceneObject>& pressed) {
  const Weak<SceneObject> object = Pointers::FindHandler<FocusHandler>(pressed);
  if (!object || object->GetComponent<FocusHandler>()->TakesFocusOnPress()) Set(object);
}

}  // namespace pelluna
