/*
 * Gives the crib's activities their shared life: Init binds the baby and the sound source and
 * starts the activity, a loaded item can be dragged, and OnEndActivity cleans up and reports once.
 * Subclasses override the start and the reactions to accents and drags. The item's place and its
 * dragging are both measured in the space of worldreferenceTransform, which Init chooses.
 */
#include "world/pets/crib/CribActivityBehavior.h"

#include "client/shell/pets/IPetBehaviour.h"
#include "core/math/Random.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "engine/ui/pointer/PointerTrigger.h"
#include "protocol/model/pets/BabyState.h"
#include "world/characters/avatars/PlayerAvatarController.h"

namespace pelluna {

PELLUNA_COMPONENT(CribActivityBehavior);

Weak<IPetBehaviour> CribActivityBehavior::Baby() const {
  return avatarController ? avatarController->GetPetController() : nullptr;
}

void CribActivityBehavior::PlayAccent(AnimationAccent accent) const {
  if (const auto baby = Baby()) baby->PlayAnimationAccent(accent);
}

// A missing source or clip is passed over in silence, so an activity goes on without its sound.
void CribActivityBehavior::PlaySound(const String& name, bool loop) const {
  if (!audioSource) return;
  const auto clip = Resources::Load<AudioClip>(name.View());
  if (!clip) return;
  audioSource->SetClip(clip);
  audioSource->SetLoop(loop);
  audioSource->Play();
}

void CribActivityBehavior::StopSound() const {
  if (!audioSource) return;
  audioSource->SetLoop(false);
  audioSource->Stop();
  audioSource->SetClip(nullptr);
}

void CribActivityBehavior::Init(const Weak<PlayerAvatarController>& controller, const Weak<AudioSource>& source) {
  avatarController = controller;
  audioSource = source;
  const auto baby = Baby();
  // The model's own mark of its head, by which the toys come where a child can reach them. The anchor of its bubbles
  // stands higher, over the head, and would put them out of sight above the crib.
  const Weak<SceneObject> mark = baby ? baby.As<Component>()->Object()->FindChild("Toys") : nullptr;
  // Without the mark the baby's head serves instead. Without a baby there is no reference at all,
  // and OnDragDelegate then ignores drags.
  worldreferenceTransform = mark ? mark : baby ? baby->GetHead() : nullptr;
  // Subscribed before StartActivity runs, so that the end of an accent started there is not
  // missed.
  if (baby) baby->AnimationAccentCompleteEvent().Add(this, &CribActivityBehavior::OnPetAnimationComplete);
  if (controller && controller->PlayerAvatar) {
    babyStats = controller->PlayerAvatar->GetBabyState()->GetHHEStats(controller->PlayerAvatar->oid);
  }
  StartActivity();
}

Weak<SceneObject> CribActivityBehavior::LoadActvityItem(const String& itemName, bool placeInCrib) {
  const auto itemTemplate = Resources::Load<Template>(String(kItemsPath) + itemName);
  if (!itemTemplate) return nullptr;
  activityItem = Instantiate(itemTemplate, worldreferenceTransform);
  Random& random = Random::Shared();
  const float side = random.Range(0.21f, 0.315f);
  const float pick = static_cast<float>(random.NextDouble());
  // The item goes to either side with equal chance. A pick of 0.3 with a side of 0.25 moves it by
  // +0.25 in x, a pick of 0.7 by -0.25. It is lowered by 0.25 in both cases; placeInCrib only
  // decides whether it also moves 0.25 along z.
  activityItem->SetLocalPosition(activityItem->LocalPosition() +
                                 Vector3(pick < 0.5f ? side : -side, -0.25f, placeInCrib ? 0 : 0.25f));
  const auto trigger = activityItem->GetOrAddComponent<DragTrigger>();
  trigger->onDrag.Add(this, &CribActivityBehavior::OnItemDrag);
  trigger->onEndDrag.Add(this, &CribActivityBehavior::OnItemEndDrag);
  // Taken after the offset is applied, because dragging holds the item at this z.
  originalPosition = activityItem->LocalPosition();
  return activityItem;
}

void CribActivityBehavior::OnDragDelegate(Ref<PointerEvent> eventData) {
  // A pointer that is over no object has no usable hit position, so the item stays where it is.
  if (!activityItem || !worldreferenceTransform || !eventData->hit.object) return;
  Vector3 local = worldreferenceTransform->InverseTransformPoint(eventData->hit.worldPosition);
  // The item follows the pointer in x and y only; taking z from the hit would make it jump towards
  // or away from the baby.
  local.z = originalPosition.z;
  activityItem->SetLocalPosition(local);
}

void CribActivityBehavior::OnEndActivity(bool success) {
  // An end may come twice, as from a finished drag and a completed accent. The second is ignored,
  // so the host hears of one end only.
  if (ended) return;
  ended = true;
  if (activityItem) Destroy(activityItem);
  if (audioSource && audioSource->Clip()) StopSound();
  // The host may start the next activity before this returns.
  Object()->SendUp("OnActivityEnd", success);
}

// Also covers an activity that is removed before it ended, as when the host replaces it: the item
// goes and the handler is taken off the baby, but no end is reported.
void CribActivityBehavior::OnDestroy() {
  if (activityItem) Destroy(activityItem);
  if (const auto baby = Baby())
    baby->AnimationAccentCompleteEvent().Remove(this, &CribActivityBehavior::OnPetAnimationComplete);
}

String CribActivityBehavior::GetHappySound() const { return Random::Shared().Pick(happySounds); }
String CribActivityBehavior::GetGrumpSound() const { return Random::Shared().Pick(grumpySounds); }
String CribActivityBehavior::GetGiggleSound() const { return Random::Shared().Pick(giggleSounds); }
String CribActivityBehavior::GetCooingSound() const { return Random::Shared().Pick(parentSounds); }

}  // namespace pelluna
