/*
 * Runs two cleaning tasks on a baby, both driven by drag events. The diaper change is a chain:
 * StartActivity drops a bin, the end of that tween starts ThrowAwayDiaper, and the routine
 * finishes by handing the player a wipe. Wiping near the baby lowers currentDirt until the wipe is
 * swapped for a fresh diaper, and letting that go near the baby completes the task. The name of
 * activityItem tells which of these stages the player is in. The spit-up wash is simpler: drags
 * lower the splat's alpha, and the task completes once it is down to zero.
 */
#include "world/pets/crib/DiaperActivity.h"

#include "client/shell/pets/IPetBehaviour.h"
#include "client/shell/sound/MusicController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "world/pets/crib/BabySpitUp.h"

namespace pelluna {

PELLUNA_COMPONENT(DiaperActivity);
PELLUNA_COMPONENT(WashBabyActivity);

namespace {

// Inactive children are included, so a part that is shown later has its collider off as well.
void SwitchOffColliders(const Weak<SceneObject>& item) {
  if (!item) return;
  for (const auto& collider : item->FindAllInChildren<Collider>(Inactive::Include)) collider->SetEnabled(false);
}

Weak<SceneObject> BabyObject(const Weak<IPetBehaviour>& baby) {
  return baby ? baby.As<Component>()->Object() : nullptr;
}

}  // namespace

void DiaperActivity::StartActivity() {
  if (const auto baby = Baby()) baby->HideBottomOutfit(true, false);
  currentDirt = initialDirt;
  garbageBinObject = LoadActvityItem(garbageBin, false);
  // The bin is kept in garbageBinObject instead. With activityItem empty, the drag handlers below
  // do nothing while the bin and the soiled diaper play their part.
  activityItem = nullptr;
  if (!garbageBinObject) return;
  SwitchOffColliders(garbageBinObject);
  // Lifted by one unit and then lowered by distance (0.7), an upright bin comes to rest about 0.3
  // above the place where it was loaded.
  garbageBinObject->SetLocalPosition(garbageBinObject->LocalPosition() + garbageBinObject->Up() -
                                     garbageBinObject->Forward() * 0.15f);
  Tween::MoveLocalY(garbageBinObject, garbageBinObject->LocalPosition().y - distance, duration)
      .SetEase(Ease::OutBounce)
      .OnComplete(this, [this] { StartRoutine(ThrowAwayDiaper()); });
}

// The handles are weak and the objects can go during a wait, so they are tested again after the
// waits before they are used.
Routine DiaperActivity::ThrowAwayDiaper() {
  co_await Seconds(0.1f);
  const auto baby = Baby();
  const auto body = BabyObject(baby);
  if (!body || !garbageBinObject) co_return;
  baby->HideBottomOutfit(true, true);
  dirtyDiaperObject = LoadActvityItem(dirtyDiaper, false);
  activityItem = nullptr;
  if (!dirtyDiaperObject) co_return;
  SwitchOffColliders(dirtyDiaperObject);
  dirtyDiaperObject->SetPosition(body->Position() + body->Up() * 0.1f - body->Forward() * 0.2f);
  // This move is not awaited: it runs beside the scaling below, and both take 2 seconds, so the
  // diaper shrinks to nothing just as it reaches the bin.
  Tween::Move(dirtyDiaperObject, garbageBinObject->Position() + garbageBinObject->Forward() * 0.3f, 2);
  // Awaited in the routine itself, so nothing is left to call into it once the activity has gone.
  co_await Tween::Scale(dirtyDiaperObject, Vector3::Zero(), 2);
  if (!dirtyDiaperObject) co_return;
  Destroy(dirtyDiaperObject);
  co_await Seconds(0.5f);
  if (!garbageBinObject) co_return;
  co_await Tween::MoveLocalY(garbageBinObject, garbageBinObject->LocalPosition().y + distance, duration)
      .SetEase(Ease::OutBounce);
  if (!garbageBinObject) co_return;
  Destroy(garbageBinObject);
  co_await Seconds(0.5f);
  // Loaded last, so wiping can't begin before the bin has left.
  LoadActvityItem(washCloth, false);
}

// False without a baby or a held item; a distance of exactly kReach still counts as near.
bool DiaperActivity::NearBaby() const {
  const auto body = BabyObject(Baby());
  return body && activityItem && Vector3::Distance(activityItem->Position(), body->Position()) <= kReach;
}

void DiaperActivity::OnDragDelegate(Ref<PointerEvent> eventData) {
  CribActivityBehavior::OnDragDelegate(eventData);
  if (!activityItem || !activityItem->Name().Contains(washCloth)) return;
  if (NearBaby()) Wipe();
}

// Each drag event near the baby takes one unit, so an initialDirt of 100 needs a hundred of them.
// The smell shrinks along with it: at 50 left, its size is 0.25 and its rate 50.
void DiaperActivity::Wipe() {
  currentDirt -= 1;
  if (const auto smell = particleEffect ? particleEffect->FindInChildren<ParticleSystem>() : nullptr) {
    smell->size = currentDirt / 200;
    smell->rate = currentDirt;
  }
  PlayAccent(AnimationAccent::Laugh);
  if (currentDirt > 0) return;
  PlaySound(String(kSoundsPath) + "daily_reward");
  PlayAccent(AnimationAccent::Nice);
  // The swap also stops the wiping, since OnDragDelegate looks for the wipe's name in the held
  // item and the new diaper's name doesn't contain it.
  Destroy(activityItem);
  LoadActvityItem(cleanDiaper, false);
}

// Letting go of the wipe, or of the fresh diaper out of reach, changes nothing here, so the player
// can go on.
void DiaperActivity::OnEndDrag(Ref<PointerEvent>) {
  if (!activityItem || !activityItem->Name().Contains(cleanDiaper) || !NearBaby()) return;
  OnEndActivity(true);
  PlayAccent(AnimationAccent::Excited);
}

void DiaperActivity::OnEndActivity(bool success) {
  // Keeps a second call from touching the outfit again or reporting another result.
  if (HasEnded()) return;
  if (const auto baby = Baby()) baby->HideBottomOutfit(false, false);
  CribActivityBehavior::OnEndActivity(success);
}

// These two were detached from activityItem when they were loaded, so they have to be destroyed
// here if the activity goes while they are still on screen.
void DiaperActivity::OnDestroy() {
  if (garbageBinObject) Destroy(garbageBinObject);
  if (dirtyDiaperObject) Destroy(dirtyDiaperObject);
  CribActivityBehavior::OnDestroy();
}

void WashBabyActivity::SetParticleEffect(const Weak<SceneObject>& effect) {
  particleEffect = effect;
  const auto spitUp = effect ? effect->FindInChildren<BabySpitUp>(Inactive::Include) : nullptr;
  rendererSpit = spitUp ? spitUp->splatRenderer : nullptr;
  // Despite its name this holds the splat's alpha: 1 is opaque and 0 is gone. With no splat it is
  // 0, which CheckCompletion takes as already wiped.
  transparency = rendererSpit ? rendererSpit->GetColor().a : 0;
}

void WashBabyActivity::OnDragDelegate(Ref<PointerEvent> eventData) {
  if (!particleEffect) return;
  CribActivityBehavior::OnDragDelegate(eventData);
  // At 0.01 a drag event, a fully opaque splat takes about a hundred events to fade.
  transparency -= cleanSpeed;
  if (rendererSpit) rendererSpit->SetColor(Color(1, 1, 1, transparency));
  if (!wipingSound) {
    MusicController::PlayEffect("UI/Sounds/wipe_with_cloth");
    wipingSound = true;
  }
  CheckCompletion();
}

void WashBabyActivity::OnEndDrag(Ref<PointerEvent>) {
  if (activityItem) Destroy(activityItem);
  CheckCompletion();
}

// Both dragging and letting go lead here, so HasEnded makes sure that the result and the sound
// come once.
void WashBabyActivity::CheckCompletion() {
  if (transparency > 0 || HasEnded()) return;
  OnEndActivity(true);
  MusicController::PlayEffect("UI/Sounds/wipe_up_complete");
}

}  // namespace pelluna
