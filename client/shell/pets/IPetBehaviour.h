#pragma once

#include <optional>

#include "client/shell/pets/PetAnimations.h"
#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/math/Color.h"
#include "core/math/Quaternion.h"
#include "core/math/Vector3.h"
#include "core/object/Event.h"
#include "core/text/String.h"
#include "engine/navigation/NavAgent.h"
#include "protocol/model/pets/PetMood.h"

namespace pelluna {

class Animator;
class BaseController;
class ChatBubble;
class ISyncController;
class PlxAvatarAccent;
struct PlxOIDIntPair;
class PlxPlayerItem;
class SceneObject;
struct PointerEvent;

/// How the game talks to a pet model, or to the vehicle that stands in for one while it carries it. Whatever
/// implements it is a component: `behaviour.As<Component>()->Object()`.
class IPetBehaviour {
 public:
  virtual ~IPetBehaviour() = default;

  /// The avatar controller that made the model.
  virtual Weak<BaseController> ParentController() const = 0;
  /// Forgets that controller, which calls this before it destroys the model.
  virtual void Clear() = 0;
  /// None for a pet whose moves are not reported to other players.
  virtual Weak<ISyncController> SyncController() const = 0;
  virtual void SetSyncController(const Weak<ISyncController>& value) = 0;

  // Animation

  virtual Weak<Animator> GetAnimator() const = 0;
  virtual void SetAnimator(const Weak<Animator>& value) = 0;
  /// Call it whenever the animator has been given another animation set.
  virtual void InitializeRuntimeAnimationController() = 0;
  virtual AnimationState CurrentAnimationState() const = 0;
  virtual void SetAnimationState(AnimationState newState) = 0;
  virtual AnimationAccent AccentAnimationState() const = 0;
  /// An accent that is playing already, or that the animator lacks, is ignored.
  virtual void PlayAnimationAccent(AnimationAccent accent) = 0;
  /// The same, with the thought that goes with `Eat` and `Full`.
  virtual void TriggerAnimationAccent(AnimationAccent accent, bool triggersThought) = 0;
  /// Ends the accent and goes back to the current state, which need not be `Idle`.
  virtual void RestoreIdleAnimation() = 0;
  virtual void SetAnimationBooleanParameter(const String& name, bool value) = 0;
  virtual void SetMood(PetMood mood) = 0;
  /// Raised with the name of an accent that has ended.
  virtual Event<String>& AnimationAccentCompleteEvent() = 0;
  /// Raised whenever the trigger of a state is fired.
  virtual Event<AnimationState>& AnimationStateChanged() = 0;

  // Movement

  virtual Weak<NavAgent> Agent() const = 0;
  virtual void EnableNavigation(bool active) = 0;
  /// Leaves a seat first. Resolves once the pet has set out, not when it arrives.
  virtual Promise<> Move(Vector3 position) = 0;
  /// Raised when a walk ends: where it was going, where the way ran out short of that, or at once when no walk could
  /// begin, as for a pet off the walkable ground. Not for a walk that a seat takes over: the pet then slides onto it.
  virtual Event<>& WalkEnded() = 0;
  /// Chooses between walking and running, for an agent that has just been sent to `position`.
  virtual void Animate(Vector3 position, const Weak<NavAgent>& navAgent) = 0;
  /// Leaves a seat first.
  virtual Promise<> Teleport(Vector3 position, Quaternion rotation) = 0;
  virtual void TeleportImmediately(Vector3 position, Quaternion rotation) = 0;
  /// Multiplies the walking and running speeds.
  virtual void SetSkilledVelocity(float factor) = 0;
  virtual void SetNavAgentObstacleAvoidance(AvoidanceQuality quality) = 0;
  /// The height above the navigation mesh.
  virtual void SetBaseOffset(float offset) = 0;
  virtual bool IsOnMeshState() const = 0;

  // Seats

  /// The seat that the pet is heading for: the id of a mountable object, and an ordinal.
  virtual Ref<PlxOIDIntPair> CurrentTarget() const = 0;
  /// With `checkCollisions`, a pet that touches that object already sits down.
  virtual void SetTarget(const Ref<PlxOIDIntPair>& target, bool checkCollisions) = 0;
  virtual void MountImmediately(const Weak<SceneObject>& itemOn, Vector3 startPosition, bool parented,
                                AnimationState animation) = 0;
  /// Without an end position the pet lands where it got on. Yields false if it sat nowhere.
  virtual Promise<bool> Unmount(std::optional<Vector3> endPosition, Quaternion endRotation,
                                AnimationAccent transitionAnimation, float speedDemultiplier) = 0;
  /// Where a seated pet left the ground; else where it is.
  virtual Vector3 GetStartMountPosition() const = 0;
  virtual bool ShouldCameraFollow() const = 0;

  // Looks

  /// Resolves when the coat is on the model, and also when that has failed.
  virtual Promise<> ReplacePetTexture(List<Ref<PlxAvatarAccent>> accents) = 0;
  virtual void TintPetTexture(Color color) = 0;
  /// Takes the JSON of an AvatarParamStructure.
  virtual void SetAvatarParams(const String& json) = 0;
  virtual void HideBottomOutfit(bool hide, bool hideDiaper) = 0;
  virtual void OnAvatarOutfitLoaded() = 0;
  virtual void SetVisible(bool visible) = 0;
  /// Turns the pet away from a wall that stands between it and the camera.
  virtual void Preview(bool previewMode, Vector3 cameraAnchor) = 0;
  /// Turns the child "LookAt" by `delta.x` degrees.
  virtual void MoveLookAtPoint(Vector3 delta) = 0;

  // What shows around it

  /// What bubbles and icons follow.
  virtual Weak<SceneObject> GetHead() const = 0;
  /// None removes the icon.
  virtual void SetBusyStatus(const String& status) = 0;
  virtual Weak<ChatBubble> CreateSpeechBubble() = 0;
  /// Replaces the effect that shows. Gives none for a name that is no effect's.
  virtual Weak<SceneObject> AddAnimationParticleEffect(const String& effectName, const String& bodyAnchor) = 0;
  virtual void RemoveAnimationParticleEffect() = 0;
  virtual void EnableThoughtNotifications(bool enable) = 0;

  // What the player does to it

  virtual void OnPointerClick(const Ref<PointerEvent>& event) = 0;
  virtual void ConsumeFoodItem(const Ref<PlxPlayerItem>& foodItem) = 0;
};

}  // namespace pelluna
