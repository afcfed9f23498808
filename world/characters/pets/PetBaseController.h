#pragma once

#include <initializer_list>

#include "client/shell/pets/IPetBehaviour.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/pets/PetMood.h"
#include "world/characters/pets/ISyncController.h"
#include "world/characters/pets/ThoughtBubble.h"

namespace pelluna {

class IHHEStats;
class Material;
class PetAppearance;
class PlxQuestAwardElement;
struct AvatarParamStructure;
struct HHE;

/// The behaviour of a pet model that stays where it is put: animations, moods, thoughts, eating and its coat.
/// PetController adds movement; here those operations throw NotImplementedError.
class PetBaseController : public BaseController,
                          public IPetBehaviour,
                          public PointerClickHandler,
                          public PointerDownHandler {
 public:
  using AnimationState = pelluna::AnimationState;
  using AnimationAccent = pelluna::AnimationAccent;
  using Mood = PetMood;

  /// The bus channels on which the pet tagged "Player" announces an AnimationState and an AnimationAccent.
  static constexpr const char* kStateChannel = "ReactToPetAnimationState";
  static constexpr const char* kAccentChannel = "ReactToPetAnimationAccent";
  /// The animation particles of "PetAnimationParticles/" that a pet plays.
  static constexpr std::string_view kParticleEffects[] = {"Sleep", "Smelly_Particle", "BabySpitUp"};
  static bool HasParticleEffect(std::string_view name);

  PetBaseController();
  ~PetBaseController() override;

  static void Describe(Type<PetBaseController>& type);
  void OnCreate() override;
  void OnDestroy() override;

  Weak<BaseController> ParentController() const override { return BaseController::ParentController(); }
  void Clear() override { SetParentController(nullptr); }
  Weak<ISyncController> SyncController() const override { return syncController; }
  void SetSyncController(const Weak<ISyncController>& value) override { syncController = value; }

  Weak<Animator> GetAnimator() const override { return animator; }
  void SetAnimator(const Weak<Animator>& value) override { animator = value; }
  void InitializeRuntimeAnimationController() override;
  AnimationState CurrentAnimationState() const override { return currentState; }
  void SetAnimationState(AnimationState newState) override;
  AnimationAccent AccentAnimationState() const override { return currentAccent; }
  /// The mood that the pet's statistics last gave it.
  Mood CurrentMood() const { return currentMood; }
  void PlayAnimationAccent(AnimationAccent accent) override;
  void TriggerAnimationAccent(AnimationAccent accent, bool triggersThought) override;
  void RestoreIdleAnimation() override;
  void SetAnimationBooleanParameter(const String& name, bool value) override;
  Event<String>& AnimationAccentCompleteEvent() override { return accentCompleted; }
  Event<AnimationState>& AnimationStateChanged() override { return stateChanged; }
  Event<>& WalkEnded() override { return walkEnded; }
  /// Sent by the animator's accent states as they are left.
  void OnAccentAnimationEnds(const AnimatorStateInfo& stateInfo);

  // Each reacts unless a draw from 0 to 99 is above the chance.
  void TriggerRandomPositiveAnimation(int percentageOfChance);
  void TriggerRandomNegativeAnimation(int percentageOfChance);
  void TriggerRandomExcitedAnimation(int percentageOfChance);

  void SetMood(Mood mood) override;
  void MakeHappy() { SetMood(Mood::Happy); }
  /// Takes the mood from the pet's statistics. Without any it is happy.
  void SetPetEmotionalState();
  void UpdateEmotionalState(HHE stats);

  /// Only the current pet of the signed-in player has thoughts.
  virtual void NotifyThought(ThoughtBubble::Thought thought);
  void EnableThoughtNotifications(bool enable) override { enableThougthNotifications = enable; }
  void ConsumeFoodItem(const Ref<PlxPlayerItem>& foodItem) override;

  PetAppearance& Appearance();
  Promise<> ReplacePetTexture(List<Ref<PlxAvatarAccent>> accents) override;
  void TintPetTexture(Color color) override;
  /// The material is drawn over all of the pet, clothes included.
  void AddPetMaterial(const Ref<Material>& material);
  void RemovePetMaterial(const Ref<Material>& material);
  void SetAvatarParams(const String& json) override;
  /// None until they are set.
  const Ref<AvatarParamStructure>& GetAvatarParams() const { return avatarParams; }
  void SetTail();
  void HideBottomOutfit(bool hide, bool hideDiaper) override;
  void OnAvatarOutfitLoaded() override {}
  Weak<SceneObject> AddAnimationParticleEffect(const String&, const String&) override { return nullptr; }
  void RemoveAnimationParticleEffect() override;
  void OnPointerDown(const Ref<PointerEvent>&) override {}

  Weak<NavAgent> Agent() const override { return agent; }
  Ref<PlxOIDIntPair> CurrentTarget() const override { return currentTarget; }
  virtual void SetCurrentTarget(const Ref<PlxOIDIntPair>& value) { currentTarget = value; }

  void EnableNavigation(bool) override { Refuse(); }
  Promise<> Move(Vector3) override { Refuse(); }
  void Animate(Vector3, const Weak<NavAgent>&) override { Refuse(); }
  Promise<> Teleport(Vector3, Quaternion) override { Refuse(); }
  void TeleportImmediately(Vector3, Quaternion) override { Refuse(); }
  void SetSkilledVelocity(float) override { Refuse(); }
  void SetNavAgentObstacleAvoidance(AvoidanceQuality) override { Refuse(); }
  void SetBaseOffset(float) override { Refuse(); }
  bool IsOnMeshState() const override { Refuse(); }
  void SetTarget(const Ref<PlxOIDIntPair>&, bool) override { Refuse(); }
  void MountImmediately(const Weak<SceneObject>&, Vector3, bool, AnimationState) override { Refuse(); }
  Promise<bool> Unmount(std::optional<Vector3>, Quaternion, AnimationAccent, float) override { Refuse(); }
  Vector3 GetStartMountPosition() const override { Refuse(); }
  bool ShouldCameraFollow() const override { Refuse(); }
  void SetVisible(bool) override { Refuse(); }
  void Preview(bool, Vector3) override { Refuse(); }
  void MoveLookAtPoint(Vector3) override { Refuse(); }
  Weak<SceneObject> GetHead() const override { Refuse(); }
  void SetBusyStatus(const String&) override { Refuse(); }
  Weak<ChatBubble> CreateSpeechBubble() override { Refuse(); }
  void OnPointerClick(const Ref<PointerEvent>&) override { Refuse(); }

  /// For scenes that stage the pet themselves: its mood stays, and neither an accent nor a walk ends in idling.
  bool disableAI = false;

 protected:
  Weak<Animator> animator;
  Weak<NavAgent> agent;
  Weak<SceneObject> animationParticleContainer;
  bool enableThougthNotifications = true;

 private:
  [[noreturn]] void Refuse() const;
  bool IsActivePet() const;
  bool IsPortrait() const;
  void FireStateTrigger();
  void ReactByChance(int percentageOfChance, std::initializer_list<AnimationAccent> choices);
  Routine MoveEmotionMeter(float target);
  Routine PlayIdleActions();
  AnimationAccent ChoosePortraitAccent(AnimationAccent previous);
  void PlayRandomAccent();
  void OnFoodEaten(const List<Ref<PlxQuestAwardElement>>& awards);

  Weak<ISyncController> syncController;
  Weak<IHHEStats> statsService;
  Ref<PlxOIDIntPair> currentTarget;
  Ref<PetAppearance> appearance;
  Ref<AvatarParamStructure> avatarParams;
  AnimationState currentState = AnimationState::Idle;
  AnimationAccent currentAccent = AnimationAccent::None;
  Mood currentMood = Mood::None;
  RoutineHandle moodCoroutine;
  RoutineHandle idleRoutine;
  Event<String> accentCompleted;
  Event<AnimationState> stateChanged;
  Event<> walkEnded;
};

}  // namespace pelluna
