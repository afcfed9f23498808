/*
 * A press and a release each start a Slide, whose tween feeds depths to SinkTo while a second
 * tween moves the shadow. A release also halts the current player's pet if it is on the mesh, and
 * then raises PetStopped.
 */
#include "client/shell/widgets/GUIButtonBehaviour.h"

#include "client/shell/pets/IPetBehaviour.h"
#include "engine/ui/graphics/GraphicEffect.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/players/PlayerInstancesController.h"

namespace pelluna {

PELLUNA_COMPONENT(GUIButtonBehaviour);

void GUIButtonBehaviour::Describe(Type<GUIButtonBehaviour>& type) {
  using Self = GUIButtonBehaviour;
  type.Field("shadow", &Self::shadow).Field("press_distance", &Self::press_distance).Field("speed", &Self::speed);
}

void GUIButtonBehaviour::Start() {
  if (shadow) originalShadowSize = shadow->Offset();
}

void GUIButtonBehaviour::OnPointerDown(const Ref<PointerEvent>&) { Slide(press_distance, originalShadowSize.y, 0); }

void GUIButtonBehaviour::OnPointerUp(const Ref<PointerEvent>&) {
  Slide(0, 0, originalShadowSize.y);
  const auto avatar = PlayerInstancesController::CurrentPlayerAvatar();
  const Weak<IPetBehaviour> pet = avatar ? avatar->GetPetController() : nullptr;
  if (!pet || !pet->IsOnMeshState()) return;
  // Sent to where it already stands, the pet gives up its walk.
  pet->Move(pet.As<Component>()->Object()->Position());
  PetStopped().Raise();
}

Event<>& GUIButtonBehaviour::PetStopped() {
  static Event<> stopped;
  return stopped;
}

void GUIButtonBehaviour::Slide(float depth, float shadowFrom, float shadowTo) {
  // The old slide must end first, or two tweens would place the button at once. The new one starts
  // at the present depth: released at 1.2 of 2, the button rises from 1.2.
  slide.Cancel();
  slide = Tween::Value(this, sunk, depth, speed, [this](float value) { SinkTo(value); });
  if (shadow)
    Tween::Value(this, shadowFrom, shadowTo, speed, [this](float y) { shadow->SetOffset({originalShadowSize.x, y}); });
}

// Resting at height 100, a depth of 2 puts it at 98. If a layout then moves it to 150, the next
// call rests it at 150.
void GUIButtonBehaviour::SinkTo(float depth) {
  // Moved by anything else, the button was put where it rests.
  if (const Vector3 place = Object()->LocalPosition(); place != sunkAt) resting = place;
  sunk = depth;
  sunkAt = resting - Vector3(0, depth, 0);
  Object()->SetLocalPosition(sunkAt);
}

}  // namespace pelluna
