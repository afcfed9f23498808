#pragma once

#include "core/object/Ref.h"

namespace pelluna {

class SceneObject;

/// A component whose object can have the focus.
struct FocusHandler {
  virtual ~FocusHandler() = default;
  virtual void OnFocus() {}
  virtual void OnBlur() {}
  /// If not, a press on the object leaves the focus where it is, as the keys of an on-screen keyboard must.
  virtual bool TakesFocusOnPress() const { return true; }
};

/// The one object that keys go to.
class Focus {
 public:
  static Weak<SceneObject> Current();
  /// None takes the focus away. Current already gives the new object when the old one hears of it.
  static void Set(const Weak<SceneObject>& object);
  /// Moves it as a press on that object, or on nothing, does.
  static void FollowPress(const Weak<SceneObject>& pressed);
};

}  // namespace pelluna
