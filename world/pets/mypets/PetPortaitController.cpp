/*
 * Turns a pet's model into one fit for a portrait and gives that portrait its own handling of
 * food, thoughts and particles. PortraitOf swaps the walking behaviour for this one on a copy; the
 * other methods then serve the instance made from it.
 */
#include "world/pets/mypets/PetPortaitController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "world/characters/avatars/PortraitAvatarController.h"
#include "world/characters/pets/PetBaseController.h"
#include "world/characters/pets/PetController.h"

namespace pelluna {

PELLUNA_COMPONENT(PetPortaitController);

Ref<Template> PetPortaitController::PortraitOf(const Ref<Template>& model) {
  if (!model || !model->Root()->GetComponent<PetController>()) return model;
  // The swap is done on a copy because the model itself must keep its PetController for the pet in
  // the world.
  const Ref<Template> portrait = Template::CopyOf(model->Root());
  // Removed at once, so that the copy does not hold both behaviours when the new one is added.
  DestroyNow(Weak<Component>(portrait->Root()->GetComponent<PetController>()));
  portrait->Root()->AddComponent<PetPortaitController>();
  return portrait;
}

void PetPortaitController::ConsumeFoodItem(const Ref<PlxPlayerItem>& food) {
  if (const auto portrait = ParentController().As<PortraitAvatarController>()) portrait->ConsumeFood(food);
}

void PetPortaitController::NotifyThought(ThoughtBubble::Thought thought) {
  if (enableThougthNotifications) ThoughtBubble::Notify(thought);
}

Weak<SceneObject> PetPortaitController::AddAnimationParticleEffect(const String& effectName, const String& bodyAnchor) {
  // The old effect goes first, so asking for an unknown effect still clears the one that was
  // playing.
  RemoveAnimationParticleEffect();
  if (!HasParticleEffect(effectName.View())) return nullptr;
  const auto effect =
      Instantiate(Resources::Load<Template>("PetAnimationParticles/" + effectName.Str()), Object(), Keep::Local);
  if (!effect) return nullptr;
  effect->SetName(effectName);
  // Takes the layer of the animated body, children included, so that a camera that selects by
  // layer treats pet and particles alike.
  effect->SetLayerWithChildren((animator ? animator->Object() : Object())->GetLayer());
  if (const auto particles = effect->GetComponent<ParticleSystem>()) particles->Play();
  if (bodyAnchor == "head") effect->SetLocalPosition(kEffectAtHead);
  return animationParticleContainer = effect;
}

}  // namespace pelluna
