/*
 * Moves a pet over the navigation mesh and looks after its icon, speech bubble, particle effect
 * and clicks. A walk goes from Move through Animate and ChoosePace into MonitorMovement, which
 * follows the agent frame by frame and raises WalkEnded when the pet stops on the mesh.
 * HandleLinks runs beside it from OnEnable to OnDisable and carries the pet over off-mesh links.
 * The shared `state` decides who places the pet: the agent while on the mesh, the seat slides
 * while off it. SetControllerState switches the agent to match, so `state` must be changed through
 * it.
 */
#include "world/characters/pets/PetController.h"

#include <algorithm>
#include <utility>

#include "client/shell/followers/BusyCharacter.h"
#include "core/math/Random.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "world/characters/avatars/HeadLookController.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/pets/LinkStep.h"
#include "world/characters/pets/PetBaseController.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/homes/placement/PlacementContainer.h"
#include "world/social/chat/ChatBubble.h"

namespace pelluna {
namespace {

// Agent speeds up to this count as standing, so a slight drift is not taken for a push.
constexpr float kStoppedVelocityThreshold = 0.01f;
// An offset in the pet's own space, since the effect is a child of the pet and turns with it.
constexpr Vector3 kEffectAtHead{0, 0.47f, 0.28f};

}  // namespace

PELLUNA_COMPONENT(PetController);

void PetController::Describe(Type<PetController>& type) {
  using Self = PetController;
  type.Field("petHead", &Self::petHead)
      .Field("minRunnableDistance", &Self::minRunnableDistance)
      .Field("walkSpeed", &Self::walkSpeed)
      .Field("runSpeed", &Self::runSpeed)
      .Field("jumpSpeed", &Self::jumpSpeed)
      .Field("method", &Self::method);
  type.Operation("Idle", &Self::Idle);
}

// The agent starts at speed 0 and gets its pace from ChoosePace when a walk begins. A pet may have
// no agent, so later methods test for it.
void PetController::OnCreate() {
  PetBaseController::OnCreate();
  agent = GetComponent<NavAgent>();
  if (agent) agent->speed = 0;
  headLookAtController = GetComponent<HeadLookController>();
}

// The agent's own link crossing is turned off because HandleLinks moves the pet over links
// instead.
void PetController::OnEnable() {
  if (!agent) return;
  agent->autoCrossLinks = false;
  meshLinkHandler = StartRoutine(HandleLinks());
}

// Hands link crossing back to the agent, as no routine is left to complete a link.
void PetController::OnDisable() {
  meshLinkHandler.Stop();
  if (agent) agent->autoCrossLinks = true;
}

// The busy icon is created without a parent, so it would not go with the pet and is destroyed by
// hand. The seat and the owner are told only if the pet hangs from a player's avatar that is not
// in daycare.
void PetController::OnDestroy() {
  PetBaseController::OnDestroy();
  Destroy(busyIcon);
  const auto view = ParentController().As<PlayerAvatarController>();
  if (!view || !view->ParentController() || !view->PlayerAvatar || view->PlayerAvatar->InDaycare()) return;
  if (itemMountedOn) itemMountedOn->SendUp("OnUnMounted", itemMountedOn);
  if (const auto owner = view->FindInParents<PlayerController>()) owner->RemovePlayerAvatar(view->PlayerAvatar->oid);
}

void PetController::Update() {
  if (IsOnMeshState() && agent && Object()->HasTag("InactivePlayer")) GiveWayToPushes();
}

// Notices that an idle pet is shoved aside and sends it back. A push begins when the pet was Idle
// in two checks running and its agent still moves faster than the threshold. It lasts while the
// remaining distance changes: readings of 0.2, 0.5 and 0.5 end it at the second 0.5, and Move
// walks the pet to the destination that the agent still holds.
void PetController::GiveWayToPushes() {
  if (!isBeingPushed) {
    // In the frame after a walk, the velocity is still that of its last step.
    const bool wasStanding = std::exchange(isStanding, state == ControllerState::Idle);
    if (!wasStanding || !isStanding || agent->Velocity().Magnitude() <= kStoppedVelocityThreshold) return;
    SetAnimationState(AnimationState::Shuffle);
    // After the push, two fresh idle checks are needed before another one can count.
    isStanding = false;
    isBeingPushed = true;
  } else if (agent->RemainingDistance() == 0 || agent->RemainingDistance() == distancePushed) {
    Move(agent->Destination());
    isBeingPushed = false;
    return;
  }
  distancePushed = agent->RemainingDistance();
}

// The agent is switched only when the change crosses the edge of the mesh states: Walking to
// Running leaves it alone, Idle to Mounting turns it off, Unmounted to Idle turns it on. The
// comparison needs the old `state`, so it comes before the assignment.
void PetController::SetControllerState(ControllerState newState) {
  if (IsOnMeshState(newState) != IsOnMeshState()) EnableNavigation(IsOnMeshState(newState));
  state = newState;
}

void PetController::Idle() {
  SetAnimationState(AnimationState::Idle);
  SetControllerState(ControllerState::Idle);
}

void PetController::EnableNavigation(bool active) {
  if (!agent) agent = GetComponent<NavAgent>();
  if (agent) agent->SetEnabled(active);
}

// Scales the current speeds in place, so factors build up: 1.5 applied twice turns a walk speed of
// 5 into 11.25. A walk under way keeps its pace until ChoosePace runs again.
void PetController::SetSkilledVelocity(float factor) {
  walkSpeed *= factor;
  runSpeed *= factor;
}

// Draws a random priority, so that agents of the same quality seldom share one. The draw is
// multiplied by 100 and cut to a whole number: 0.257 becomes 25. None lands between 1 and 30,
// Medium between 30 and 100, and other qualities keep the priority they had.
void PetController::SetNavAgentObstacleAvoidance(AvoidanceQuality quality) {
  if (!agent) return;
  agent->avoidance = quality;
  const auto drawPriority = [](float from, float to) {
    return static_cast<int>(Random::Shared().Range(from, to) * 100);
  };
  if (quality == AvoidanceQuality::None) agent->avoidancePriority = drawPriority(0.01f, 0.3f);
  if (quality == AvoidanceQuality::Medium) agent->avoidancePriority = drawPriority(0.3f, 1);
}

void PetController::SetBaseOffset(float offset) {
  if (agent) agent->baseOffset = offset;
}

// Leaves the seat first, if there is one, and then starts the walk. While the pet jumps off for an
// earlier Move, a new call just replaces the goal and returns, and the earlier call does the
// walking. A pet that slides onto a seat, or off one for a Teleport, ignores the call.
Promise<> PetController::Move(Vector3 position) {
  // A tap while the pet jumps off a seat, as when a store that it sat at has just closed, is where it goes on landing.
  if (leavingSeatFor) {
    leavingSeatFor = position;
    co_return;
  }
  if (state == ControllerState::OffMesh) co_return;
  // Read before the wait, because landing puts the pet back into a mesh state and the answer would
  // change.
  const bool seated = !IsOnMeshState();
  if (seated) leavingSeatFor = position;
  try {
    co_await UnmountIfNecessary(position);
  } catch (...) {
    // A jump cut short, as by a pet put away in mid-air, must not keep every later move for a landing that never comes.
    leavingSeatFor.reset();
    throw;
  }
  // Takes the newest goal and empties the field, so that later calls start walks again. A pet sent
  // to A, and in mid-air to B, goes to B.
  if (seated) position = *std::exchange(leavingSeatFor, std::nullopt);
  // The jump takes more than a second, so state and agent are checked again after the wait.
  if (state == ControllerState::OffMesh || !agent || !agent->IsOnMesh()) {
    // It landed somewhere, or stands, where no walk begins: whatever waits for the walk must not wait for ever.
    if (state != ControllerState::OffMesh) WalkEnded().Raise();
    co_return;
  }
  // Must come before Animate, whose monitor reads the destination and the remaining distance from
  // the agent.
  agent->SetDestination(position);
  if (SyncController()) SyncController()->SyncMove(position);
  Animate(position, agent);
}

// A monitor that still runs is kept, since it notices a new destination by itself. A second one
// would raise WalkEnded twice for one walk.
void PetController::Animate(Vector3 position, const Weak<NavAgent>& navAgent) {
  ChoosePace(position, *navAgent);
  if (!movementRoutine.IsRunning()) movementRoutine = StartRoutine(MonitorMovement(navAgent));
  if (headLookAtController) headLookAtController->LookAtTarget(position);
}

// Measures in a straight line: with the default of 3, the pet runs to a goal 3 away and walks to
// one 2.9 away. Off the mesh the state is left alone, because setting Walking would switch the
// pet's own agent on in its seat.
void PetController::ChoosePace(Vector3 destination, NavAgent& navAgent) {
  const bool runs = IsOnMeshState() && Vector3::Distance(Object()->Position(), destination) >= minRunnableDistance;
  if (IsOnMeshState()) SetControllerState(runs ? ControllerState::Running : ControllerState::Walking);
  navAgent.speed = runs ? runSpeed : walkSpeed;
}

void PetController::ShowSpeed(float speed) {
  if (animator) animator->SetFloat("SpeedMultiplier", speed);
}

// Waits for the agent to be on the mesh, then checks the walk at the end of each frame. With the
// default speeds, a straight way of 10 is run at 10 for about 7 and walked at 5 for the last 3.
// Losing the agent, or a change to a state that is not moving, ends the loop just as arrival does.
Routine PetController::MonitorMovement(Weak<NavAgent> navAgent) {
  co_await Until([navAgent] { return !navAgent || navAgent->IsOnMesh(); });
  Vector3 destination = navAgent ? navAgent->Destination() : Vector3();
  while (true) {
    co_await FrameEnd();
    if (!IsMoving() || !navAgent || !navAgent->IsEnabled() || navAgent->RemainingDistance() <= 0) break;
    // Slows a running pet near its goal. Once ChoosePace has set Walking this is false, so the
    // pace is not chosen again in each frame.
    const bool isLastStretch =
        state == ControllerState::Running && navAgent->RemainingDistance() <= minRunnableDistance;
    if (navAgent->Destination() != destination || isLastStretch) {
      destination = navAgent->Destination();
      ChoosePace(destination, *navAgent);
    }
    // On a link CrossLink moves the pet, so the agent's velocity does not tell how fast it goes.
    ShowSpeed(navAgent->IsOnLink() ? navAgent->speed : navAgent->Velocity().Magnitude());
  }
  // Must be worked out before Idle, after which IsMoving is false.
  const bool arrived = IsMoving() && navAgent && navAgent->IsEnabled() && navAgent->RemainingDistance() <= 0;
  if (!disableAI && IsMoving()) Idle();
  ShowSpeed(0);
  // A pet that a seat took on its way is not done: it arrives by its slide onto the seat.
  if (IsOnMeshState()) WalkEnded().Raise();
  // One that walked up to a seat sits down there, whoever sits beside it.
  if (!arrived || CurrentTarget()) co_return;
  // The walk may have ended inside another player's pet. This monitor is done, so a step aside needs one of its own.
  movementRoutine = nullptr;
  PlayerInstancesController::StepOffOthers(this);
}

// Looks for a link once a frame. NormalSpeed spends frames in CrossLink, while the other methods
// go straight to CompleteLink. The link is tested again afterwards because a seat or a teleport
// may have ended it during the crossing.
Routine PetController::HandleLinks() {
  while (agent) {
    if (agent->IsOnLink() && method == OffMeshLinkMoveMethod::NormalSpeed) co_await CrossLink();
    if (agent->IsOnLink()) agent->CompleteLink();
    co_await FrameEnd();
  }
}

// Moves the pet itself to the far end at the agent's speed. An idle pet is set walking first, so
// that it does not cross in its idle pose.
Routine PetController::CrossLink() {
  const Vector3 end = LinkEndOf(*agent);
  if (state == ControllerState::Idle) {
    SetAnimationState(AnimationState::Walk);
    SetControllerState(ControllerState::Walking);
  }
  // A teleport or a seat takes the agent off the link, and the pet must not be pulled back to it.
  while (agent->IsOnLink() && Object()->Position() != end) {
    StepAlongLink(*Object(), end, agent->speed);
    co_await FrameEnd();
  }
}

// Reports the teleport at once, before any jump off a seat, whereas Move reports when the walk
// begins. A seated pet lands first and is put in its new place afterwards.
Promise<> PetController::Teleport(Vector3 position, Quaternion rotation) {
  if (SyncController()) SyncController()->SyncTeleport(position, rotation);
  co_await UnmountIfNecessary(position);
  // The pet may have been destroyed while it was getting off its seat.
  if (!Object()) co_return;
  SetAnimationState(AnimationState::Idle);
  TeleportImmediately(position, rotation);
  PlayerInstancesController::StepOffOthers(this);
}

// The agent is off while the pet is placed, so that the two do not contend for the position. Its
// destination becomes the new place, or it would head for the old one. An agent that was off
// before, as on a seat, stays off.
void PetController::TeleportImmediately(Vector3 position, Quaternion rotation) {
  const bool wasNavigating = agent && agent->IsEnabled();
  EnableNavigation(false);
  Object()->SetPositionAndRotation(position, rotation);
  if (!wasNavigating) return;
  EnableNavigation(true);
  agent->SetDestination(position);
}

// Removes the previous effect first, even when the new name is unknown and null is returned. The
// effect takes the layer of the animated body, and an anchor other than "head" leaves it where its
// template puts it.
Weak<SceneObject> PetController::AddAnimationParticleEffect(const String& effectName, const String& bodyAnchor) {
  RemoveAnimationParticleEffect();
  if (!HasParticleEffect(effectName.View())) return nullptr;
  const auto effect = Instantiate(Resources::Load<Template>("PetAnimationParticles/" + effectName.Str()), Object());
  effect->SetName(effectName);
  effect->SetLayerWithChildren((animator ? animator->Object() : Object())->GetLayer());
  if (const auto particles = effect->GetComponent<ParticleSystem>()) particles->Play();
  if (bodyAnchor == "head") effect->SetLocalPosition(kEffectAtHead);
  return animationParticleContainer = effect;
}

// Replaces the icon that is showing; a None status just removes it.
void PetController::SetBusyStatus(const String& status) {
  Destroy(std::exchange(busyIcon, nullptr));
  if (status.IsNone()) return;
  busyIcon = Instantiate(Resources::Load<Template>("UI/Controls/BusyCharacter"));
  const auto icon = busyIcon->GetComponent<BusyCharacter>();
  icon->SetReferencePosition(GetHead());
  icon->SetImage(status);
  busyIcon->SetLayerWithChildren(Layer::kPlayer);
}

// A text bubble still in use is handed back, while an emoji or a bubble that is being destroyed
// gives way to a new one. Under a parent controller with id 42 the new one is named "A -
// 42_SpeechBubble(Clone)".
Weak<ChatBubble> PetController::CreateSpeechBubble() {
  if (currentSpeechBubble) {
    if (currentSpeechBubble->IsEmoji) {
      Destroy(currentSpeechBubble->Object());
    } else if (!currentSpeechBubble->IsBeingDestroyed) {
      return currentSpeechBubble;
    }
  }
  const auto bubble = Instantiate(Resources::Load<Template>("UI/Controls/SpeechBubble"), SceneObject::Find("Canvas"));
  bubble->SetName(ParentController() ? fmt::format("A - {}_SpeechBubble(Clone)", ParentController()->Id())
                                     : fmt::format("B - {}_SpeechBubble(Clone)", Object()->Name()));
  currentSpeechBubble = bubble->GetComponent<ChatBubble>();
  currentSpeechBubble->transformToFollow = GetHead();
  currentSpeechBubble->speaker = Object();
  return currentSpeechBubble;
}

void PetController::MoveLookAtPoint(Vector3 delta) {
  if (const auto lookAt = Object()->FindChild("LookAt")) lookAt->Rotate(Vector3::Up(), delta.x, Axes::World);
}

// Casts a ray of length 1 from the pet towards the camera and turns the pet along the normal of
// the first placement surface among the hits. Without such a hit the rotation stays.
void PetController::Preview(bool, Vector3 cameraAnchor) {
  const Vector3 position = Object()->Position();
  const Vector3 direction = (cameraAnchor - position).Normalized();
  // An anchor at the pet's own position gives no direction to cast in.
  if (direction == Vector3::Zero()) return;
  for (const RayHit& hit : Physics::RaycastAll(Ray(position, direction), 1)) {
    if (const auto surface = hit.collider->GetComponent<PlacementContainer>())
      return Object()->SetRotation(Quaternion::LookRotation(surface->GetNormal()));
  }
}

// Later clicks of a double click are ignored, so the pet reacts once. The event is used up even if
// no avatar controller is there to act on it.
void PetController::OnPointerClick(const Ref<PointerEvent>& event) {
  if (!event->canClick || event->clickCount > 1) return;
  event->Use();
  if (const auto view = ParentController().As<PlayerAvatarController>()) view->ActOnPetClicked(event);
}

}  // namespace pelluna
