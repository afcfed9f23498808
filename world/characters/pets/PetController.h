#pragma once

#include <optional>

#include "world/characters/pets/PetBaseController.h"

namespace pelluna {

class HeadLookController;
class IMountPlayer;

/// The behaviour of a pet that moves: it walks and runs on the navigation mesh, hops on and off seats, and carries
/// its busy icon and speech bubble. Walking is no animation state; the animator blends by "SpeedMultiplier".
class PetController : public PetBaseController {
 public:
  /// The first three are on the navigation mesh. `OffMesh` is the slide onto or off a seat.
  PELLUNA_ENUM(ControllerState, Idle, Walking, Running, OffMesh, Unmounted, Mounted, Mounting, MountedOnMobile,
               UnMounting);
  /// Only `NormalSpeed` takes any time.
  PELLUNA_ENUM(OffMeshLinkMoveMethod, Teleport, NormalSpeed, Parabola);

  static void Describe(Type<PetController>& type);
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  ControllerState GetState() const { return state; }
  static bool IsOnMeshState(ControllerState value) { return value < ControllerState::OffMesh; }
  bool IsOnMeshState() const override { return IsOnMeshState(state); }
  /// Whether `Move` sends the pet anywhere: not while it slides onto a seat, only while it slides off one.
  bool TakesMoves() const { return state != ControllerState::OffMesh || leavingSeatFor.has_value(); }
  void Idle();

  void EnableNavigation(bool active) override;
  Promise<> Move(Vector3 position) override;
  void Animate(Vector3 position, const Weak<NavAgent>& navAgent) override;
  Promise<> Teleport(Vector3 position, Quaternion rotation) override;
  void TeleportImmediately(Vector3 position, Quaternion rotation) override;
  void SetSkilledVelocity(float factor) override;
  void SetNavAgentObstacleAvoidance(AvoidanceQuality quality) override;
  void SetBaseOffset(float offset) override;

  void SetTarget(const Ref<PlxOIDIntPair>& target, bool checkCollisions) override;
  /// Hops to the pose of `mounted`, and with `parented` becomes a child of the seat `itemOn`. Yields false if the pet
  /// sits there already, or if another Mount or an Unmount comes before it has sat down.
  Promise<bool> Mount(Vector3 leavingMeshPosition, const Weak<SceneObject>& mounted, bool parented,
                      const Weak<SceneObject>& itemOn, AnimationState animation);
  void MountImmediately(const Weak<SceneObject>& itemOn, Vector3 startPosition, bool parented,
                        AnimationState animation) override;
  Promise<bool> Unmount(std::optional<Vector3> endPosition, Quaternion endRotation, AnimationAccent transitionAnimation,
                        float speedDemultiplier) override;
  /// What it will hang from when it has left its seat.
  void SetSaveParent(const Weak<SceneObject>& value) { saveParent = value; }
  Vector3 GetStartMountPosition() const override;
  bool ShouldCameraFollow() const override { return state != ControllerState::Mounted; }

  Weak<SceneObject> GetHead() const override { return petHead ? petHead : Object(); }
  Weak<SceneObject> AddAnimationParticleEffect(const String& effectName, const String& bodyAnchor) override;
  void SetBusyStatus(const String& status) override;
  Weak<ChatBubble> CreateSpeechBubble() override;
  void MoveLookAtPoint(Vector3 delta) override;
  void Preview(bool previewMode, Vector3 cameraAnchor) override;
  void SetVisible(bool) override {}
  void OnPointerClick(const Ref<PointerEvent>& event) override;

  /// From this distance on it runs.
  float minRunnableDistance = 3;
  float walkSpeed = 5;
  float runSpeed = 10;
  /// The share of the remaining way that a slide covers in a second.
  float jumpSpeed = 20;
  Weak<SceneObject> petHead;
  OffMeshLinkMoveMethod method = OffMeshLinkMoveMethod::NormalSpeed;

 private:
  void SetControllerState(ControllerState newState);
  bool IsMoving() const { return state == ControllerState::Walking || state == ControllerState::Running; }
  void ChoosePace(Vector3 destination, NavAgent& navAgent);
  void ShowSpeed(float speed);
  Routine MonitorMovement(Weak<NavAgent> navAgent);
  Routine HandleLinks();
  Routine CrossLink();
  void GiveWayToPushes();

  // In PetControllerSeats.cpp.
  Promise<bool> UnmountIfNecessary(Vector3 finalPosition);
  Routine SlideIn(Vector3 position, Quaternion rotation, bool parented, AnimationState animation,
                  Deferred<bool> outcome);
  Routine SlideOut(Vector3 position, Quaternion rotation, AnimationAccent transition, float speedDemultiplier,
                   Deferred<bool> landed);
  void StopSlideIn();
  void AttachToSeat(const Weak<SceneObject>& toldToAnimate);
  void SetSeated(bool onMobile);
  Quaternion FacingTowards(Vector3 point) const;
  /// The mountable object with that seat, if the pet touches it.
  Weak<IMountPlayer> OnTarget(const Ref<PlxOIDIntPair>& target) const;
  void SetTargetFromStroller(const Ref<PlxOIDIntPair>& target);

  ControllerState state = ControllerState::Idle;
  Vector3 startMountPosition;
  /// Where the pet goes once it has jumped off its seat: the last place that it was sent to meanwhile.
  std::optional<Vector3> leavingSeatFor;
  /// The jump off the seat that is under way is on the way to a walk or a teleport.
  bool landingGoesOn = false;
  Weak<SceneObject> itemMountedOn;
  Weak<SceneObject> saveParent;
  Weak<HeadLookController> headLookAtController;
  Weak<SceneObject> busyIcon;
  Weak<ChatBubble> currentSpeechBubble;
  RoutineHandle slideIn;
  Deferred<bool> seated = nullptr;
  RoutineHandle movementRoutine;
  RoutineHandle meshLinkHandler;
  float distancePushed = 0;
  bool isBeingPushed = false;
  bool isStanding = false;
};

}  // namespace pelluna
