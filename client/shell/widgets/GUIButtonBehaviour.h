#pragma once

#include "core/math/Vector2.h"
#include "core/object/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class UiShadow;
struct PointerEvent;

/// Sinks a button while it is held, and stops a walk that the same touch may have started.
class GUIButtonBehaviour : public BaseController, public PointerDownHandler, public PointerUpHandler {
 public:
  static void Describe(Type<GUIButtonBehaviour>& type);

  void OnPointerDown(const Ref<PointerEvent>& event) override;
  void OnPointerUp(const Ref<PointerEvent>& event) override;
  void Start() override;

  /// Raised when a release has stopped the player's pet. A walk that something else set off, to a character or a
  /// machine, ends there too, and whatever waited for that walk to arrive must give up.
  static Event<>& PetStopped();

 private:
  void Slide(float depth, float shadowFrom, float shadowTo);
  void SinkTo(float depth);

  Weak<UiShadow> shadow;
  float press_distance = 2;
  /// The seconds that sinking takes.
  float speed = 0.025f;
  /// Where the button rests, how far it stands below that, and where that put it: a layout that places it anew
  /// meanwhile, as when a press opens a dialog that hides a neighbour, moves where it rests.
  Vector3 resting;
  float sunk = 0;
  Vector3 sunkAt;
  Vector2 originalShadowSize;
  Tween slide;
};

}  // namespace pelluna
