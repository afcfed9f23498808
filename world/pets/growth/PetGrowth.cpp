/*
 * Plays the change of one pet model into another and tells the caller when it is over. Grow puts
 * the component on the animator's object and awaits a promise; GrowPet stores both behaviours,
 * stops their navigation and starts the tweens together with the Watch routine. Watch follows the
 * accent to its end, takes over the grown model's animator controller, and calls the callback that
 * resolves the promise. Only then are the grown model and the component destroyed, since the steps
 * before still read from them.
 */
#include "world/pets/growth/PetGrowth.h"

#include "client/shell/pets/IPetBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/templates/PlxAvatar.h"

namespace pelluna {
namespace {

void Navigate(const Weak<IPetBehaviour>& behaviour, bool active) {
  if (behaviour) behaviour->EnableNavigation(active);
}

}  // namespace

PELLUNA_COMPONENT(PetGrowth);

void PetGrowth::Describe(Type<PetGrowth>& type) { type.Field("growTime", &Self::growTime); }

Promise<> PetGrowth::Grow(Weak<IPetBehaviour> pet, Weak<SceneObject> toPet, Ref<PlxPlayerAvatar> playerAvatar,
                          bool playAnimation) {
  // Without an animator there is nothing to play the change on: the grown model is destroyed and
  // the promise still succeeds, so a caller can't tell this from a finished change.
  const Weak<Animator> animator = pet ? pet->GetAnimator() : nullptr;
  if (!animator) {
    Destroy(toPet);
    co_return;
  }
  // Only the callback holds the deferred, so a change that never ends rejects rather than waits.
  const auto growth = animator->Object()->AddComponent<PetGrowth>();
  // The lambda returns before the wait begins, so its local deferred is gone by then and the copy
  // in the callback is the one left.
  const Promise<> done = [&] {
    Deferred<> ended;
    growth->GrowPet(toPet, playerAvatar, playAnimation, {kNoOwner, [ended]() mutable { ended.Resolve(); }});
    return ended.GetPromise();
  }();
  co_await done;
}

Weak<SceneObject> PetGrowth::FindDeepChild(const Weak<SceneObject>& parent, std::string_view name, bool matchOnParent) {
  if (!parent) return nullptr;
  // Looks depth first, an object before its children, so with duplicate names the first one on
  // that path wins.
  const auto matches = [&](const Weak<SceneObject>& object) {
    return object->Name() == name && (!matchOnParent || (object->Parent() && object->Parent()->Name() == name));
  };
  if (matches(parent)) return parent;
  for (const Weak<SceneObject>& child : parent->Children()) {
    if (const auto found = FindDeepChild(child, name, matchOnParent)) return found;
  }
  return nullptr;
}

void PetGrowth::GrowPet(Weak<SceneObject> grown, Ref<PlxPlayerAvatar> pet, bool playAnimation,
                        CallbackDelegate<> onEnding) {
  toPet = grown;
  toPetBehaviour = grown ? grown->GetComponent<IPetBehaviour>() : nullptr;
  // The search goes upwards because this component sits on the animator's object, which may lie
  // below the one with the behaviour.
  thisPetBehaviour = Object()->FindInParents<IPetBehaviour>();
  playerAvatar = pet;
  onAnimationEnding = onEnding;

  if (const auto effect = Resources::Load<Template>(kGrowingUpEffect)) {
    growingUpEffect = Instantiate(effect, Object(), Keep::Local);
    growingUpEffect->SetLocalPosition(Vector3::Zero());
    growingUpEffect->SetLocalScale(Vector3::One());
    // Stays hidden until Watch sees the accent begin or gives up waiting for it.
    growingUpEffect->SetActive(false);
  }
  if (playAnimation && thisPetBehaviour) {
    if (const auto animator = thisPetBehaviour->GetAnimator()) {
      animator->Rebind();
      animator->Advance(0);
    }
    thisPetBehaviour->PlayAnimationAccent(AnimationAccent::Grow);
  }
  // Neither model may walk while bones are being moved. Watch turns navigation back on for this
  // pet alone, as the other is destroyed.
  Navigate(thisPetBehaviour, false);
  Navigate(toPetBehaviour, false);
  MatchShapesAndBones();
  StartRoutine(Watch());
}

void PetGrowth::MatchShapesAndBones() {
  if (!toPet) return;
  for (const auto& mesh : Object()->FindAllInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
    if (mesh->BlendShapeCount() > 0) {
      const auto same = FindDeepChild(toPet, mesh->Object()->Name().View(), false);
      if (const auto target = same ? same->GetComponent<SkinnedMeshRenderer>() : nullptr) {
        for (int index = 0; index < mesh->BlendShapeCount(); ++index) {
          mesh->SetBlendShapeWeight(index, target->BlendShapeWeight(index));
        }
      }
    }
    // Our rigs give every bone a name of its own, so a bone is known by its name alone.
    for (const Weak<SceneObject>& bone : mesh->bones) {
      if (!bone) continue;
      const auto target = FindDeepChild(toPet, bone->Name().View(), false);
      // The second lookup skips a bone whose name isn't found under this object, since a mesh can
      // refer to bones elsewhere.
      if (!target || !FindDeepChild(Object(), bone->Name().View(), false)) continue;
      // With growTime at 0.5 the bones move from 2 to 2.5 seconds, then turn and scale from 4 to
      // 4.5.
      Tween::MoveLocal(bone, target->LocalPosition(), growTime).SetDelay(kBonesMoveAfter).SetEase(Ease::OutBounce);
      Tween::RotateLocal(bone, target->LocalEulerAngles(), growTime).SetDelay(kBonesTurnAfter).SetEase(Ease::OutBounce);
      Tween::Scale(bone, target->LocalScale(), growTime).SetDelay(kBonesTurnAfter).SetEase(Ease::OutBounce);
    }
  }
  const auto grownAnimator = toPetBehaviour ? toPetBehaviour->GetAnimator() : nullptr;
  // This object carries the animator, so its size is matched to the object of the grown animator;
  // the root of the grown model serves when there is none.
  const Weak<SceneObject> grownBody = grownAnimator ? grownAnimator->Object() : toPet;
  Tween::Scale(Object(), grownBody->LocalScale(), growTime).SetDelay(kBonesMoveAfter).SetEase(Ease::OutBounce);
}

bool PetGrowth::IsGrowing() const {
  return thisPetBehaviour && thisPetBehaviour->AccentAnimationState() == AnimationAccent::Grow;
}

Routine PetGrowth::Watch() {
  // The accent may not show in the state at once. The wait ends after at most 100 steps of 0.1,
  // about 10 seconds, so a pet that never enters the accent still completes the change.
  for (int step = 0; step < kMostWaitSteps && !IsGrowing(); ++step) co_await Seconds(kWaitStep);
  if (growingUpEffect) growingUpEffect->SetActive(true);
  while (IsGrowing()) co_await Seconds(1);
  if (growingUpEffect) growingUpEffect->SetActive(false);

  const auto animator = thisPetBehaviour ? thisPetBehaviour->GetAnimator() : nullptr;
  const auto grownAnimator = toPetBehaviour ? toPetBehaviour->GetAnimator() : nullptr;
  // Has to happen while the grown model exists, as the controller is read from its animator.
  if (animator && grownAnimator) animator->SetController(grownAnimator->Controller());
  co_await Seconds(0.2f);

  // Tested again because the pet may have gone during the wait.
  if (thisPetBehaviour) {
    if (playerAvatar && playerAvatar->avatar) thisPetBehaviour->SetAvatarParams(playerAvatar->avatar->param);
    thisPetBehaviour->InitializeRuntimeAnimationController();
  }
  Navigate(thisPetBehaviour, true);
  if (onAnimationEnding) onAnimationEnding();
  Destroy(toPet);
  Destroy(this);
}

}  // namespace pelluna
