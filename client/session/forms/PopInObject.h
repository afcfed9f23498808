#pragma once

#include "engine/scene/SceneObject.h"

namespace pelluna {

class PlxPlayerFriend;

/// A friend's invitation that has been answered, with the pop-in that showed it.
struct PopInObject : Counted {
  PopInObject(Ref<PlxPlayerFriend> friend_, Weak<SceneObject> panelObject)
      : friend_(friend_), panelObject(panelObject) {}

  Ref<PlxPlayerFriend> friend_;
  Weak<SceneObject> panelObject;
};

}  // namespace pelluna
