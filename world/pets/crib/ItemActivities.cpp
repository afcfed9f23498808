/*
 * Holds three crib activities built around a single item. The mobile runs by itself: it comes
 * down, waits as long as its lullaby lasts, rises and then completes. The teddy picks a grumpy or
 * a happy reaction from the baby's happiness and completes when the pet's animation does. The
 * rattle follows the drag, leaning and sounding according to the direction in which the pointer
 * moves.
 */
#include "world/pets/crib/ItemActivities.h"

#include "client/shell/pets/IPetBehaviour.h"
#include "client/shell/sound/MusicController.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/pets/IHHEStats.h"
#include "world/characters/avatars/HeadLookController.h"

namespace pelluna {

PELLUNA_COMPONENT(MobileActivity);
PELLUNA_COMPONENT(StuffedToyActivity);
PELLUNA_COMPONENT(RattleActivity);

namespace {

void FaceMainCamera(const Weak<SceneObject>& item) {
  if (const auto camera = Camera::Main(); camera && item) item->LookAt(camera->Object()->Position());
}

}  // namespace

void MobileActivity::StartActivity() {
  const auto item = LoadActvityItem(mobile, false);
  if (!item) return;
  item->SetLocalPosition(item->LocalPosition() + item->Up());
  // Taken after the lift, so this is the raised height: the mobile drops by distance from here,
  // and ReturnUp brings it back to the same height.
  startingPos = item->LocalPosition().y;
  Tween::MoveLocalY(item, startingPos - distance, duration).SetEase(Ease::OutBounce);
  PlayAccent(AnimationAccent::Lullaby);
  PlaySound(String(kSoundsPath) + mobileSound);
  MusicController::PlayEffect("UI/Sounds/mobile_flies_down");
  const auto lullaby = Resources::Load<AudioClip>(String(kSoundsPath) + mobileSound);
  // The wait is the length of the clip, so a 20 second lullaby keeps the mobile down for 20
  // seconds from now, descent included. If the clip can't be loaded, the wait is just the descent
  // time.
  CallAfter(lullaby ? lullaby->Length() : duration, [this] { ReturnUp(); });
}

void MobileActivity::ReturnUp() {
  // A mobile that was dragged and let go has ended the activity already.
  if (HasEnded() || !activityItem) return;
  Tween::MoveLocalY(activityItem, startingPos, duration).SetEase(Ease::OutBounce).OnComplete(this, [this] {
    OnReturned();
  });
}

void MobileActivity::OnReturned() {
  // Tested again because the activity can also end during the second that the rise takes.
  if (HasEnded()) return;
  OnEndActivity(true);
  MusicController::PlayEffect("UI/Sounds/mobile_flies_up");
}

void StuffedToyActivity::StartActivity() {
  const auto item = LoadActvityItem(teddy, true);
  if (!item) return;
  FaceMainCamera(item);
  item->SetLocalPosition(item->LocalPosition() + item->Up() * 0.5f);
  const auto baby = Baby();
  // A happiness of 2 gives the grumpy reaction; 3 gives the happy one, and the baby's head also
  // turns to the toy.
  if (babyStats.happiness < 3) {
    PlayAccent(AnimationAccent::Grumpy);
    PlaySound(String(kSoundsPath) + GetGrumpSound());
  } else {
    PlayAccent(AnimationAccent::Play);
    PlaySound(String(kSoundsPath) + GetHappySound());
    const auto look = baby ? baby.As<Component>()->Object()->FindInChildren<HeadLookController>() : nullptr;
    if (look) look->LookAtTarget(item->Position());
  }
  MusicController::PlayEffect("UI/Sounds/teddy_bear_falls");
}

void RattleActivity::StartActivity() {
  direction = Direction::none;
  const auto item = LoadActvityItem(rattle, false);
  // Played before the item is tested, so the baby reacts even if the rattle can't be loaded.
  PlayAccent(AnimationAccent::Play);
  if (!item) return;
  FaceMainCamera(item);
  lastXPosition = item->Position().x;
  left = Resources::Load<AudioClip>(String(kSoundsPath) + rattleSoundLeft);
  right = Resources::Load<AudioClip>(String(kSoundsPath) + rattleSoundRight);
  startRotation = item->LocalEulerAngles().z;
}

void RattleActivity::OnDragDelegate(Ref<PointerEvent> eventData) {
  CribActivityBehavior::OnDragDelegate(eventData);
  if (!activityItem) return;
  const float x = eventData->position.x;
  // A purely vertical move leaves the direction as it was, so it can't set off a sound.
  if (x == lastXPosition) return;
  // Here left stands for a growing x, and it goes with the positive roll and the left clip. From a
  // startRotation of 10, the rattle leans towards 30 or -10 degrees.
  const Direction now = x > lastXPosition ? Direction::left : Direction::right;
  const float roll = startRotation + (now == Direction::left ? 20.0f : -20.0f);
  const Vector3 angles = activityItem->LocalEulerAngles();
  const Quaternion target = Quaternion::Euler(angles.x, angles.y, roll);
  // Covers a part of the remaining turn that depends on frame time: a 0.02 second frame gives 10 *
  // 0.02, a fifth of the way. The rattle thus eases into its lean instead of snapping.
  activityItem->SetLocalRotation(Quaternion::Lerp(activityItem->LocalRotation(), target, 10 * Time::Delta()));
  // One clip for each change of direction, not for each event; leaving none counts as a change, so
  // the first sideways move sounds too.
  if (now != direction && audioSource) {
    const auto& clip = now == Direction::left ? left : right;
    if (clip) audioSource->PlayOneShot(clip);
  }
  direction = now;
  lastXPosition = x;
}

}  // namespace pelluna
