#pragma once

#include "engine/physics/ContactHandler.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

struct PointerEvent;

/// The paddle of the puck toy. It is dragged sideways, and knocks the object named "puck" away.
class PlayerPaddle : public Component, public PointerDownHandler, public PointerDragHandler, public ContactHandler {
 public:
  static void Describe(Type<PlayerPaddle>& type) { type.Field("force", &PlayerPaddle::force); }

  void OnPointerDown(const Ref<PointerEvent>& event) override;
  void OnDrag(const Ref<PointerEvent>& event) override;
  void OnContactEnter(const Contact& contact) override;

 private:
  Vector3 PointUnder(const Ref<PointerEvent>& event) const;

  float force = 0;
  Vector3 screenPoint;
  Vector3 offset;
};

/// A wall of the puck toy, which mirrors the puck's velocity.
class Walls : public Component, public ContactHandler {
 public:
  static void Describe(Type<Walls>& type) { type.Field("isRightLeft", &Walls::isRightLeft); }

  void OnContactEnter(const Contact& contact) override;

 private:
  bool isRightLeft = false;
};

}  // namespace pelluna
