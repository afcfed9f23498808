#pragma once

#include "client/shell/widgets/CursorOver.h"

namespace pelluna {

/// A click on it walks the player's pet to the building's front door.
class WalkInOutOfBuild : public CursorOver, public PointerClickHandler {
 public:
  static void Describe(Type<WalkInOutOfBuild>& type);
  void OnPointerClick(const Ref<PointerEvent>& event) override;

 private:
  Weak<SceneObject> enterDoorsFromFront;
};

}  // namespace pelluna
