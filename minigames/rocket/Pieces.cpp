/*
 * Holds the moving pieces of the climb: rocket, platforms, collectibles, the pet and the scrolling
 * background. The components copy or pass their values to small rule objects (Boost, Steering,
 * PlatformRules, Scroller) and apply the answers to bodies, looks and sounds. Platforms and
 * collectibles start from a trigger contact, find the rocket through PlayerOf and check its state,
 * since a boosting rocket is not bounced. They report back to the GameMain found in the scene,
 * which in turn drives the rocket's boosts and the background's scrolling.
 */
#include "minigames/rocket/Pieces.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "minigames/common/SoundSheduler.h"
#include "minigames/rocket/GameMain.h"

namespace pelluna::Zoomjet {

PELLUNA_COMPONENT(ZoomyPlayer);
PELLUNA_COMPONENT(ZoomyPlatform);
PELLUNA_COMPONENT(ZoomyCollectible);
PELLUNA_COMPONENT(RocketPet);
PELLUNA_COMPONENT(BGBuilder);

namespace {
// Null when the scene has no GameMain, so callers test the result.
Weak<GameMain> TheGame() { return FindInScene<GameMain>(); }

void PlaySound(const char* name) {
  if (const Weak<GameMain> game = TheGame(); game && game->soundSheduler) game->soundSheduler->PlaySound(name, 1);
}

// Searches upwards from the collider, so a tagged collider on a child of the rocket still leads to
// it. The result is null when no ZoomyPlayer sits above.
Weak<ZoomyPlayer> PlayerOf(const Weak<Collider>& other) {
  if (!IsPlayer(other)) return nullptr;
  return other->Object()->FindInParents<ZoomyPlayer>(Inactive::Include);
}
}  // namespace

bool IsPlayer(const Weak<Collider>& other) { return other && other->Object()->HasTag("Player"); }

// The rocket.

void ZoomyPlayer::Describe(Type<ZoomyPlayer>& type) {
  type.Field("particleSystem", &ZoomyPlayer::particleSystem).Field("look", &ZoomyPlayer::look);
}

// The game may not be found yet at this moment; Update looks again while `gameMain` is empty.
void ZoomyPlayer::OnEnable() {
  state = State::Normal;
  gameMain = TheGame();
}

Weak<RigidBody> ZoomyPlayer::Body() const { return GetComponent<RigidBody>(); }

Vector3 ZoomyPlayer::GetVelocity() const {
  const Weak<RigidBody> body = Body();
  return body ? body->Velocity() : Vector3{};
}

// Only the first touch steers. Without a usable touch or a camera the target stays empty, and
// Steering decides what that means.
int ZoomyPlayer::GetMoveDirection() const {
  std::optional<Vector3> target;
  if (Input::TouchCount() > 0) {
    const Touch touch = Input::GetTouch(0);
    if (const Weak<Camera> camera = Camera::Main(); camera && !touch.IsOver())
      target = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
  }
  return Steering::MoveDirection(Object()->LocalPosition().x, target);
}

// The boost is stepped first and sets only the vertical speed; steering then works on the velocity
// that results. The boost part runs even when the game has not started, while steering and the
// side limits wait for it.
void ZoomyPlayer::Update() {
  const Weak<RigidBody> body = Body();
  if (!body) return;
  if (boost.Running()) {
    Vector3 v = body->Velocity();
    v.y = boost.Step(v.y, Time::Delta());
    body->SetVelocity(v);
    // Asked again after the step, so the frame in which the boost ends restores the normal state
    // and the gravity that ApplyBoost took away.
    if (!boost.Running()) {
      state = State::Normal;
      body->SetUseGravity(true);
    }
  }
  if (!gameMain) gameMain = TheGame();
  if (!gameMain || !gameMain->isGameStarted()) return;
  body->SetVelocity(Steering::Steer(body->Velocity(), GetMoveDirection(), Time::Delta()));
  Vector3 at = Object()->LocalPosition();
  const float clamped = Steering::Clamp(at.x, gameMain->GetPlatformSpacingWidth(), gameMain->GetGameBoardWidth());
  // Only a rocket outside the side limits is moved. Its velocity is read before the move and
  // written back after it, so the shift leaves the speed as it was.
  if (clamped != at.x) {
    at.x = clamped;
    const Vector3 v = body->Velocity();
    Object()->SetLocalPosition(at);
    body->SetVelocity(v);
  }
}

// Clearing the velocity first makes a bounce independent of the fall. With mass 1, an upward
// impulse of 10 then always gives speed 10; without clearing, a fall at 3 would leave 7 and a fall
// at 8 only 2.
void ZoomyPlayer::AddForce(Vector3 force, bool zeroVelocity) {
  const Weak<RigidBody> body = Body();
  if (!body) return;
  if (zeroVelocity) body->SetVelocity({});
  body->AddForce(force, ForceKind::Impulse);
}

// `amount` is the share that remains, not the share taken away: 0.25 turns a speed of 8 into 2,
// and 0 stops the body.
void ZoomyPlayer::ReduceVelocityBy(float amount) {
  if (const Weak<RigidBody> body = Body()) body->SetVelocity(body->Velocity() * amount);
}

// Squashes, stretches and returns to a scale of 1 in 0.3 seconds. The goals are absolute, so the
// last step restores the size even when bounces overlap.
void ZoomyPlayer::PlayBounceAnimation() {
  const Weak<SceneObject> target = look ? look : Object();
  TweenSequence(this)
      .Append(Tween::Scale(target, {1.2f, 0.8f, 1}, 0.1f))
      .Append(Tween::Scale(target, {0.9f, 1.1f, 1}, 0.1f))
      .Append(Tween::Scale(target, {1, 1, 1}, 0.1f));
  SetTrigger("Start");
}

// "Start" and "EndScene" have movements of their own; another name is only recorded. The name is
// recorded even when there is no look to move.
void ZoomyPlayer::SetTrigger(const std::string& name) {
  lastTrigger = name;
  if (!look) return;
  if (name == "Start") {
    // The pet in the window hops with the bounce.
    if (const Weak<SceneObject> seat = look->FindChild("Seat")) {
      // Where it sits at rest, taken before its first hop, so that hops close together do not lift it for good.
      if (!seatRest) seatRest = seat->LocalPosition().y;
      // Up in 0.12 seconds and back in 0.25: a seat resting at 0.4 rises to 0.52 and returns to
      // 0.4.
      TweenSequence(this)
          .Append(Tween::MoveLocalY(seat, *seatRest + 0.12f, 0.12f).SetEase(Ease::OutSine))
          .Append(Tween::MoveLocalY(seat, *seatRest, 0.25f).SetEase(Ease::OutBack));
    }
  } else if (name == "EndScene") {
    // Two turns of joy at the moon, and a bob that settles.
    TweenSequence(this)
        .Append(Tween::RotateLocal(look, {0, 360, 0}, 0.8f).SetEase(Ease::InOutSine))
        .Append(Tween::RotateLocal(look, {0, 720, 0}, 0.8f).SetEase(Ease::InOutSine));
    // The bob is a second sequence that runs beside the turns, and both last 1.6 seconds. The
    // turns end at 360 and then 720 because the goals are angles, not amounts to add.
    const float rest = look->LocalPosition().y;
    TweenSequence(this)
        .Append(Tween::MoveLocalY(look, rest + 0.5f, 0.8f).SetEase(Ease::OutSine))
        .Append(Tween::MoveLocalY(look, rest, 0.8f).SetEase(Ease::InOutSine));
  }
}

// Starts a boost of `duration` seconds with one full spin, made of two half turns. GameMain's
// ApplyBoost keeps it from being called during a running boost.
void ZoomyPlayer::ApplyBoost(int duration) {
  const Weak<SceneObject> target = look ? look : Object();
  TweenSequence(this)
      .Append(Tween::RotateLocal(target, {0, 180, 0}, 0.5f).SetEase(Ease::InSine))
      .Append(Tween::RotateLocal(target, {0, 360, 0}, 0.5f).SetEase(Ease::OutSine));
  if (particleSystem) {
    particleSystem->Play();
    CallAfter(static_cast<float>(duration), [this] {
      // Tested again because the particle system may have gone during the wait.
      if (particleSystem) particleSystem->Stop();
    });
  }
  boost.Begin(duration);
  // This state makes platforms ignore the rocket until Update sets it back to normal.
  state = State::Boost;
  if (const Weak<RigidBody> body = Body()) {
    // Replaces the whole velocity, so neither a fall nor a sideways drift carries into the boost.
    // Gravity stays off until Update sees the boost end.
    body->SetVelocity(Boost::kStart);
    body->SetUseGravity(false);
  }
  PlaySound("powerrocket_snd");
}

void ZoomyPlayer::PlayEndingAnimation() {
  SetTrigger("EndScene");
  if (particleSystem) {
    particleSystem->Play();
    // Two seconds longer than GameMain waits before it ends the game, so the particles are still
    // playing at that point.
    CallAfter(12, [this] {
      if (particleSystem) particleSystem->Stop();
    });
  }
  if (const Weak<RigidBody> body = Body()) {
    body->SetUseGravity(false);
    // Together with the disabled collider below, this keeps physics and trigger contacts away from
    // the closing animation.
    body->SetKinematic(true);
  }
  if (const Weak<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(false);
}

// A kinematic body no longer answers to gravity or forces but can still be moved by its position,
// which the flight to the moon relies on.
void ZoomyPlayer::Freeze() {
  if (const Weak<RigidBody> body = Body()) body->SetKinematic(true);
}

// The platforms.

void ZoomyPlatform::Describe(Type<ZoomyPlatform>& type) {
  using Self = ZoomyPlatform;
  type.Field("particleSystem", &Self::particleSystem).Field("look", &Self::look);
  type.Field("rigidBodies", &Self::rigidBodies)
      .Field("faceMovementDirectionObject", &Self::faceMovementDirectionObject);
  type.Field("isJelly", &Self::isJelly).Field("hideMeshWhenParticle", &Self::hideMeshWhenParticle);
  type.Field("isOneBounce", &Self::isOneBounce).Field("isMoving", &Self::isMoving);
  type.Field("isHorizontal", &Self::isHorizontal).Field("isStorm", &Self::isStorm);
  type.Field("isBalloon", &Self::isBalloon).Field("isObstacle", &Self::isObstacle);
  type.Field("distance", &Self::distance).Field("force", &Self::force);
}

// The starting position is the reference for later movement. The rules receive copies, so a field
// changed after Start has no effect on them.
void ZoomyPlatform::Start() {
  startingPosition = Object()->LocalPosition();
  rules.isOneBounce = isOneBounce;
  rules.isMoving = isMoving;
  rules.isHorizontal = isHorizontal;
  rules.isStorm = isStorm;
  rules.isBalloon = isBalloon;
  rules.isObstacle = isObstacle;
  rules.distance = distance;
  rules.force = force;
}

void ZoomyPlatform::Update() {
  const float dt = Time::Delta();
  if (rules.isMoving) {
    const Vector3 before = Object()->LocalPosition();
    const Vector3 next = rules.Move(before, startingPosition, dt);
    if (rules.isHorizontal && faceMovementDirectionObject) {
      // Faces 90 degrees when moving towards larger x, otherwise -90.
      const Quaternion facing = Quaternion::Euler(0, next.x > before.x ? 90 : -90, 0);
      // Turns a share of the remaining angle each frame: 8% at a step of 0.02 seconds. The cap at
      // 1 matters for steps over a quarter of a second, which would otherwise turn too far.
      faceMovementDirectionObject->SetLocalRotation(
          Quaternion::Slerp(faceMovementDirectionObject->LocalRotation(), facing, std::min(dt * 4, 1.0f)));
    }
    Object()->SetLocalPosition(next);
  }
  if (!isJelly || !look) return;
  // The jelly wobbles for two seconds after a hit, less and less.
  if (platformHit && jellyControlTime < 2) {
    jellyControlTime += dt;
    // The last factor fades the swing: after one second it is at most 0.06 instead of 0.12, and
    // near two seconds it is almost nothing. Height grows while the sides shrink, and the other
    // way round.
    const float wobble = 0.12f * std::sin(jellyControlTime * 18) * (1 - jellyControlTime / 2);
    look->SetLocalScale({1 - wobble, 1 + wobble, 1 - wobble});
  } else {
    platformHit = false;
    jellyControlTime = 0;
  }
}

// Works out where and from which side the rocket touched, asks the rules for the effect, then
// applies it. A boosting rocket and an expired platform are ignored.
void ZoomyPlatform::OnTriggerEnter(const Weak<Collider>& other) {
  const Weak<ZoomyPlayer> player = PlayerOf(other);
  if (!player || player->GetState() != ZoomyPlayer::State::Normal || rules.expired) return;
  const Vector3 from = player->Object()->Position();
  const Vector3 toward = Object()->Position() - from;
  const float length = toward.Magnitude();
  Vector3 point, normal;
  // A rocket almost at the platform's centre gives no direction, and dividing by that length would
  // go wrong. Then, as when the ray hits nothing within 3 units, point and normal stay unset.
  if (length > 1e-5f) {
    if (const auto hit = Physics::Raycast(Ray(from, toward * (1 / length)), 3)) {
      point = hit->point;
      normal = hit->normal;
    }
  }
  // This platform survives the call, because its own row is never below the limit of ten rows
  // under itself.
  if (const Weak<GameMain> game = TheGame()) game->PlayerReachedRow(rowNumber);
  const bool above = player->GetHeight() > Object()->LocalPosition().y;
  const PlatformRules::Effect effect = rules.Contact(above, player->GetVelocity().y < 0, normal);
  // A landing and a balloon's push wobble a jelly platform; a storm's slowing does not.
  if (effect.bounced && isJelly) TriggerJellyEffect(point);
  if (effect.impulse) player->AddForce(*effect.impulse, true);
  if (effect.velocityFactor) player->ReduceVelocityBy(*effect.velocityFactor);
  if (effect.landed) Animate(effect.trigger);
  if (effect.landed) player->PlayBounceAnimation();
  if (effect.bounced) {
    PlaySound("bounce_snd");
    // Without a hit point the burst plays where the rocket is.
    ActivateParticleSystem(point == Vector3{} ? from : point, normal);
  }
  // Covers effects that carry a trigger without a landing. The landing case was animated above, so
  // no contact animates twice.
  if (!effect.landed && !effect.trigger.empty()) Animate(effect.trigger);
  // Comes last because it switches the collider off and lets the pieces fall, after the bounce has
  // been applied.
  if (effect.expires) PlatformExpire();
}

// A new hit restarts the two seconds, even in the middle of a wobble.
void ZoomyPlatform::TriggerJellyEffect(Vector3) {
  platformHit = true;
  jellyControlTime = 0;
}

void ZoomyPlatform::ActivateParticleSystem(Vector3 point, Vector3 normal) {
  if (!particleSystem) return;
  const Weak<SceneObject> burst = particleSystem->Object();
  burst->SetPosition(point);
  // The burst faces against the surface normal. A zero normal has no direction, so the former
  // rotation is kept.
  if (normal.SqrMagnitude() > 1e-10f) burst->SetRotation(Quaternion::LookRotation(normal * -1));
  particleSystem->Play();
  if (hideMeshWhenParticle && look) look->SetActive(false);
}

// Jelly platforms are left out, as they answer with the wobble in Update. "Start" dips, "Right"
// leans by 15 degrees, and another name leans by -15. The movements end at local height 0 and no
// rotation, so the look should rest there.
void ZoomyPlatform::Animate(const std::string& trigger) {
  // Its look dips under the rocket, or leans away from the side that the rocket was thrown to.
  if (!look || isJelly) return;
  if (trigger == "Start") {
    TweenSequence(this)
        .Append(Tween::MoveLocalY(look, -0.15f, 0.08f))
        .Append(Tween::MoveLocalY(look, 0, 0.25f).SetEase(Ease::OutBack));
  } else {
    TweenSequence(this)
        .Append(Tween::RotateLocal(look, {0, 0, trigger == "Right" ? 15.0f : -15.0f}, 0.1f))
        .Append(Tween::RotateLocal(look, {0, 0, 0}, 0.3f).SetEase(Ease::OutBack));
  }
}

// The disabled collider prevents further contacts while the loose pieces tumble. The object itself
// remains; GameMain removes it once the rocket is far enough above.
void ZoomyPlatform::PlatformExpire() {
  if (const Weak<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(false);
  for (const Weak<RigidBody>& piece : rigidBodies) {
    if (!piece) continue;
    piece->SetKinematic(false);
    piece->SetUseGravity(true);
    piece->AddTorque({100, 100, 100}, ForceKind::Force);
  }
  PlaySound("platfall_snd");
}

// The collectibles.

void ZoomyCollectible::Describe(Type<ZoomyCollectible>& type) {
  using Self = ZoomyCollectible;
  type.Field("type", &Self::type).Field("particleSystem", &Self::particleSystem);
  type.Field("collectibleMesh", &Self::collectibleMesh).Field("rotationSpeed", &Self::rotationSpeed);
  type.Field("rotationAxis", &Self::rotationAxis);
}

// `yRotationAngle` is the turn added in each frame, not the pose, since it is multiplied onto the
// current rotation. It eases the short way round towards 361, which equals 1 degree: from 0 the
// difference is 1, and from 100 it is 261, taken as -99.
void ZoomyCollectible::Update() {
  if (!collectibleMesh) return;
  float delta = std::fmod(361 - yRotationAngle, 360.0f);
  if (delta < 0) delta += 360;
  if (delta > 180) delta -= 360;
  // The share is held between 0 and 1, so a long frame reaches the goal but does not pass it.
  yRotationAngle += delta * std::clamp(Time::Delta() * rotationSpeed, 0.0f, 1.0f);
  collectibleMesh->SetLocalRotation(collectibleMesh->LocalRotation() *
                                    Quaternion::AngleAxis(yRotationAngle, rotationAxis));
}

void ZoomyCollectible::OnTriggerEnter(const Weak<Collider>& other) {
  const Weak<ZoomyPlayer> player = PlayerOf(other);
  // The rules decide whether the pickup counts, and are told when the rocket is not in its normal
  // state.
  if (!player || !rules.Take(player->GetState() != ZoomyPlayer::State::Normal)) return;
  PlaySound("bonus_snd");
  rotationSpeed *= 2;
  if (particleSystem) particleSystem->Play();
  if (collectibleMesh) {
    Tween::Scale(collectibleMesh, {0, 0, 0}, 0.3f);
    Tween::MoveLocalY(collectibleMesh, collectibleMesh->LocalPosition().y + 1, 0.3f);
  }
  // The same 0.3 seconds as the shrinking and rising, so the object goes when its mesh has
  // vanished.
  CallAfter(0.3f, &ZoomyCollectible::DelayedCall);
}

// The pickup's effect reaches the game before its ten points do. The object is destroyed even when
// no game is found.
void ZoomyCollectible::DelayedCall() {
  if (const Weak<GameMain> game = TheGame()) {
    game->CollectibleCollected(type);
    game->AddScore(10);
  }
  Destroy(Object());
}

// The pet.

void RocketPet::Describe(Type<RocketPet>&) {}

// Sets the loaded pet square in its parent, turned half round, before the base class continues.
void RocketPet::OnAvatarLoaded() {
  if (const Weak<SceneObject> pet = Avatar()) {
    pet->SetLocalRotation(Quaternion::Euler(0, 180, 0));
    pet->SetLocalScale({1, 1, 1});
    pet->SetLocalPosition({0, 0, 0});
  }
  BaseGameAvatar::OnAvatarLoaded();
}

// The background.

void BGBuilder::Describe(Type<BGBuilder>& type) {
  using Self = BGBuilder;
  type.Field("scrollRatio", &Self::scrollRatio).Field("scrollingObjectListLength", &Self::scrollingObjectListLength);
  type.Field("removeAtY", &Self::removeAtY).Field("cloudSegmentSizeY", &Self::cloudSegmentSizeY);
  type.Field("cloudEndPercentage", &Self::cloudEndPercentage)
      .Property("gameHeight", &Self::GameHeight, &Self::SetGameHeight);
  type.Field("cloudsToScroll", &Self::cloudsToScroll).Field("starsToScroll", &Self::starsToScroll);
  type.Field("emptyTile", &Self::emptyTile).Field("cloudEntry", &Self::cloudEntry);
  type.Field("cloudExit", &Self::cloudExit).Field("starEntry", &Self::starEntry);
}

// Gives each segment an object, even when its template or list is empty, so the objects stay in
// step with the scroller's stack. Variants wrap around the list: variant 5 of three clouds uses
// index 2.
Weak<SceneObject> BGBuilder::Make(const Scroller::Placed& placed) {
  const Ref<Template>* look = nullptr;
  switch (placed.segment) {
    case Scroller::Segment::Empty: look = &emptyTile; break;
    case Scroller::Segment::CloudEntry: look = &cloudEntry; break;
    case Scroller::Segment::CloudExit: look = &cloudExit; break;
    case Scroller::Segment::StarEntry: look = &starEntry; break;
    case Scroller::Segment::Cloud:
      if (!cloudsToScroll.empty()) look = &cloudsToScroll[placed.variant % cloudsToScroll.size()];
      break;
    case Scroller::Segment::Star:
      if (!starsToScroll.empty()) look = &starsToScroll[placed.variant % starsToScroll.size()];
      break;
  }
  if (!look || !*look) return SceneObject::Create("Segment", Object());
  return Instantiate(*look, Object());
}

void BGBuilder::Start() {
  scroller.scrollRatio = scrollRatio;
  scroller.scrollingObjectListLength = scrollingObjectListLength;
  scroller.removeAtY = removeAtY;
  scroller.cloudSegmentSizeY = cloudSegmentSizeY;
  scroller.cloudEndPercentage = cloudEndPercentage;
  // The bottom segment stands where its template puts it, and the stack rises from there.
  const Weak<SceneObject> empty = Make({Scroller::Segment::Empty, 0, 0});
  // The scroller needs its settings from above and the number of looks before it can build the
  // stack.
  scroller.Build(static_cast<int>(cloudsToScroll.size()), static_cast<int>(starsToScroll.size()),
                 empty->LocalPosition().y);
  scrollingObjectsList.push_back(empty);
  // Starts at 1 because entry 0 is the bottom segment, made above to learn its height.
  for (size_t i = 1; i < scroller.stack.size(); ++i) scrollingObjectsList.push_back(Make(scroller.stack[i]));
  Place();
}

// Objects and stack entries are matched by index, so both must keep the same order. Only the
// height is changed.
void BGBuilder::Place() {
  for (size_t i = 0; i < scrollingObjectsList.size() && i < scroller.stack.size(); ++i) {
    if (!scrollingObjectsList[i]) continue;
    Vector3 at = scrollingObjectsList[i]->LocalPosition();
    at.y = scroller.stack[i].y;
    scrollingObjectsList[i]->SetLocalPosition(at);
  }
}

void BGBuilder::PlayerMoved(float yVal, float playerY) {
  // A true answer means the stack moved on by one segment. The list follows by dropping its front
  // object and making one for the stack's new last entry; skipping either would pair objects with
  // the wrong heights in Place.
  if (scroller.PlayerMoved(yVal, playerY)) {
    if (!scrollingObjectsList.empty()) {
      Destroy(scrollingObjectsList.front());
      scrollingObjectsList.erase(scrollingObjectsList.begin());
    }
    scrollingObjectsList.push_back(Make(scroller.stack.back()));
  }
  Place();
}

}  // namespace pelluna::Zoomjet
