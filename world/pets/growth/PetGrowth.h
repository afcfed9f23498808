#pragma once

#include "core/async/Promise.h"
#include "core/object/CallbackDelegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace pelluna {

class IPetBehaviour;
class PlxPlayerAvatar;

/// Turns a pet's model into that of its next life stage: its blend shapes, bones and size take those of the grown
/// model while it plays its growing accent amid sparkles, then it takes the grown model's animations. It lives on the
/// object of the pet's animator for one change, and then removes itself and the grown model.
class PetGrowth : public Component {
 public:
  using Self = PetGrowth;
  static constexpr const char* kGrowingUpEffect = "Placeholders/ParticleEffects/GrowingUpEffect";
  static constexpr float kBonesMoveAfter = 2;
  static constexpr float kBonesTurnAfter = 4;
  static constexpr float kWaitStep = 0.1f;
  static constexpr int kMostWaitSteps = 100;

  static void Describe(Type<PetGrowth>& type);

  /// Adds one to the object of the pet's animator and starts it; resolves once the change is done.
  static Promise<> Grow(Weak<IPetBehaviour> pet, Weak<SceneObject> toPet, Ref<PlxPlayerAvatar> playerAvatar,
                        bool playAnimation);
  /// The first object of the tree, the parent included, of that name; with `matchOnParent`, also its parent's name.
  static Weak<SceneObject> FindDeepChild(const Weak<SceneObject>& parent, std::string_view name, bool matchOnParent);

  void GrowPet(Weak<SceneObject> toPet, Ref<PlxPlayerAvatar> playerAvatar, bool playAnimation,
               CallbackDelegate<> onAnimationEnding);

  const Weak<SceneObject>& GrowingUpEffect() const { return growingUpEffect; }
  float GrowTime() const { return growTime; }

 private:
  void MatchShapesAndBones();
  Routine Watch();
  bool IsGrowing() const;

  Weak<SceneObject> toPet;
  Weak<IPetBehaviour> toPetBehaviour;
  Weak<IPetBehaviour> thisPetBehaviour;
  Ref<PlxPlayerAvatar> playerAvatar;
  float growTime = 0.5f;
  Weak<SceneObject> growingUpEffect;
  CallbackDelegate<> onAnimationEnding;
};

}  // namespace pelluna
