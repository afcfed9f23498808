/*
 * Lets the player feed the baby by dragging a bottle to its mouth. StartActivity fixes the mouth's
 * place in the world and on screen, and drag events compare the pointer with the screen point to
 * attach the bottle or pull it away. The baby's animations report back through
 * OnPetAnimationComplete, which marks the baby as fed and ends the activity. The flags buttonDown,
 * drinking and babyFed carry the state between these callbacks.
 */
#include "world/pets/crib/MilkBottleActivity.h"

#include "client/shell/pets/IPetBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace pelluna {

PELLUNA_COMPONENT(MilkBottleActivity);

void MilkBottleActivity::StartActivity() {
  const auto baby = Baby();
  mouth = worldreferenceTransform;
  Vector3 offset = mouthOffSet;
  // The model's own mark of its mouth, not the bone of that name that the face scales away.
  if (const auto own = baby ? baby.As<Component>()->Object()->FindChild("Mouth") : nullptr) {
    mouth = own;
    // The offset corrects the fallback reference point, so a real mouth mark needs none.
    offset = Vector3::Zero();
  }
  mouthPos = (mouth ? mouth->Position() : Vector3::Zero()) + offset;
  if (const auto bottle = LoadActvityItem(bottleAsset, false)) bottle->LookAt(mouthPos);
  if (const auto camera = Camera::Main()) mouthPosProjected = camera->WorldToScreenPoint(mouthPos);
}

void MilkBottleActivity::StopDrinking() {
  drinking = false;
  if (!activityItem) return;
  // Reparenting comes first, because the saved position and scale are local values and would mean
  // something else under the mouth.
  activityItem->SetParent(worldreferenceTransform, Keep::World);
  activityItem->SetLocalPosition(saveLocalPosition);
  activityItem->SetLocalScale(saveScale);
}

void MilkBottleActivity::OnDragDelegate(Ref<PointerEvent> eventData) {
  buttonDown = true;
  if (!activityItem) return;
  const Vector2 pointer = eventData->hit.object ? eventData->hit.screenPosition : eventData->position;
  const float distance = Vector2::Distance(mouthPosProjected.XY(), pointer);
  // Two thresholds keep the bottle from flickering at the edge. At 120 pixels a drinking bottle
  // stays in the mouth, while a loose one still follows the pointer; it attaches below 50 and
  // comes off above 180.
  if (distance < mouthDistanceEnterThreshold && !drinking) {
    PlayAccent(AnimationAccent::StartDrinking);
    saveLocalPosition = activityItem->LocalPosition();
    saveScale = activityItem->LocalScale();
    activityItem->SetParent(mouth, Keep::World);
    activityItem->SetLocalPosition(Vector3::Zero());
    drinking = true;
  } else if ((distance > mouthDistanceExitThreshold && drinking) ||
             (distance > mouthDistanceEnterThreshold && !drinking)) {
    CribActivityBehavior::OnDragDelegate(eventData);
    activityItem->LookAt(mouthPos);
    const auto baby = Baby();
    // Skipped while Play is already running, so the accent isn't restarted on each drag event.
    if (baby && baby->AccentAnimationState() != AnimationAccent::Play) {
      if (drinking) StopDrinking();
      baby->PlayAnimationAccent(AnimationAccent::Play);
      StopSound();
    }
  }
}

void MilkBottleActivity::OnEndDrag(Ref<PointerEvent>) {
  // Cleared before the accent is played, since OnPetAnimationComplete ends the activity at the
  // next finished animation once the button is up.
  buttonDown = false;
  if (drinking) PlayAccent(AnimationAccent::EndDrinking);
  if (activityItem) Destroy(activityItem);
}

void MilkBottleActivity::OnPetAnimationComplete(String accent) {
  // Releasing the bottle before this animation finishes means that this attempt doesn't feed the
  // baby. Once set, babyFed stays set, so pulling the bottle away later still ends in success.
  if (accent == "StartDrinking" && buttonDown) {
    PlaySound(String(kSoundsPath) + drinkingSound, true);
    babyFed = true;
  } else if (accent == "EndDrinking") {
    drinking = false;
  }
  if (!buttonDown || accent == "Play") {
    StopSound();
    OnEndActivity(babyFed);
  }
}

}  // namespace pelluna
