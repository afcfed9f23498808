/*
 * Emits, moves, collides and draws a cloud of particles for a scene object. LateUpdate hands the
 * frame's time to Simulate, which moves the living particles, lets new ones appear and notices
 * when the last has gone. Positions are kept in world space or in the object's own, and the code
 * that draws, measures or collides particles picks its matrix to match. The flags emitting,
 * paused, awaitingEnd and burstDue carry a run from PlayAlone to Finish. Handlers may change or
 * destroy the system, so it is held by a reference while they are called.
 */
#include "engine/render/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/render/DrawQueue.h"
#include "engine/render/StepSmoothing.h"
#include "engine/scene/World.h"

namespace pelluna {
namespace {

// Starts again at 0 on a world reset, so NextSeed then repeats the same row of seeds.
int64_t systemsMade = 0;
/// Filled while the program starts, perhaps before this file's own globals are.
ParticleObstacleFinder& ObstacleFinder() {
  static ParticleObstacleFinder finder;
  return finder;
}
const bool kReset = World::AddReset([] { systemsMade = 0; });

float FactorAt(const Curve& curve, float life) { return curve.IsEmpty() ? 1 : curve.Evaluate(life); }

}  // namespace

PELLUNA_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  using Self = ParticleSystem;
  type.Field("sprite", &Self::sprite)
      .Field("sheetColumns", &Self::sheetColumns)
      .Field("sheetRows", &Self::sheetRows)
      .Field("sheetCycles", &Self::sheetCycles)
      .Field("drawn", &Self::drawn);
  type.Field("playOnEnable", &Self::playOnEnable)
      .Field("loop", &Self::loop)
      .Field("duration", &Self::duration)
      .Field("unscaledTime", &Self::unscaledTime)
      .Field("autoSimulate", &Self::autoSimulate)
      .Field("worldSpace", &Self::worldSpace)
      .Field("stopAction", &Self::stopAction);
  type.Field("emissionEnabled", &Self::emissionEnabled)
      .Field("rate", &Self::rate)
      .Field("rateOverDistance", &Self::rateOverDistance)
      .Field("burst", &Self::burst)
      .Field("maxParticles", &Self::maxParticles);
  type.Field("shape", &Self::shape)
      .Field("radius", &Self::radius)
      .Field("angle", &Self::angle)
      .Field("boxSize", &Self::boxSize);
  type.Field("lifetime", &Self::lifetime)
      .Field("speed", &Self::speed)
      .Field("size", &Self::size)
      .Field("rotation", &Self::rotation)
      .Field("spin", &Self::spin)
      .Field("color", &Self::color)
      .Field("colors", &Self::colors);
  type.Field("gravity", &Self::gravity)
      .Field("drag", &Self::drag)
      .Field("sizeOverLife", &Self::sizeOverLife)
      .Field("alphaOverLife", &Self::alphaOverLife)
      .Field("endColor", &Self::endColor);
  type.Field("collision", &Self::collision)
      .Field("collidesWith", &Self::collidesWith)
      .Field("bounce", &Self::bounce)
      .Field("lifetimeLoss", &Self::lifetimeLoss);
  type.Operation("Play", &Self::Play)
      .Operation("Stop", &Self::Stop)
      .Operation("Clear", &Self::Clear)
      .Operation("Emit", &Self::Emit);
}

void ParticleSystem::Play() {
  for (const Weak<ParticleSystem>& system : FindAllInChildren<ParticleSystem>()) system->PlayAlone();
}

// Living particles go on until they have aged out, and the pause is lifted because LateUpdate
// would not age them otherwise. Simulate reports the end once the last is gone.
void ParticleSystem::Stop() {
  for (const Weak<ParticleSystem>& system : FindAllInChildren<ParticleSystem>())
    system->emitting = system->paused = false;
}

// Emission stays switched on underneath, so Play resumes the run instead of starting it afresh.
void ParticleSystem::Pause() {
  for (const Weak<ParticleSystem>& system : FindAllInChildren<ParticleSystem>()) system->paused = true;
}

void ParticleSystem::Clear() {
  for (const Weak<ParticleSystem>& system : FindAllInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = std::min(count, maxParticles); i > 0; --i) Spawn({});
}

// The emitter's shape still applies, so the particle appears around the position, not necessarily
// on it.
void ParticleSystem::EmitAt(Vector3 position) { Spawn(position - Object()->Position()); }

// Moving comes first, so new particles spend their first step where they appeared. The end is
// checked last, after emission had its chance to add some.
void ParticleSystem::Simulate(float seconds) {
  Move(seconds);
  if (emitting) EmitOver(seconds);
  if (awaitingEnd && !emitting && particles.empty()) Finish();
}

// One finder serves every system. Until it is set, collisions are skipped.
void ParticleSystem::SetObstacleFinder(ParticleObstacleFinder finder) { ObstacleFinder() = std::move(finder); }

float ParticleSystem::CurrentSize(const Particle& particle) const {
  return particle.size * FactorAt(sizeOverLife, particle.age / particle.lifetime);
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
  const float life = particle.age / particle.lifetime;
  const Color shade = Color::Lerp(particle.color, endColor.value_or(particle.color), life);
  return shade.WithAlpha(shade.a * FactorAt(alphaOverLife, life));
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
  return worldSpace ? particle.position : Object()->TransformPoint(particle.position);
}

std::vector<FlatVertex> ParticleSystem::Quads(Quaternion viewRotation) const {
  return QuadsIn(viewRotation, worldSpace ? Matrix4() : Object()->WorldMatrix());
}

std::vector<FlatVertex> ParticleSystem::QuadsIn(Quaternion viewRotation, const Matrix4& toWorld) const {
  const Vector3 viewRight = viewRotation * Vector3::Right(), viewUp = viewRotation * Vector3::Up();
  std::vector<FlatVertex> vertices;
  vertices.reserve(particles.size() * 4);
  for (const Particle& particle : particles) {
    const float life = particle.age / particle.lifetime;
    const Color32 tint = CurrentColor(particle).ToColor32();
    const float reach = CurrentSize(particle) * WorldSizeFactor() / 2;
    // Reach is half the size, so the corners lie that far out along both turned axes. A positive
    // rotation tips the right axis downwards, which is clockwise for the viewer.
    const float cosine = std::cos(particle.rotation * Math::kDegToRad) * reach,
                sine = std::sin(particle.rotation * Math::kDegToRad) * reach;
    const Vector3 right = viewRight * cosine - viewUp * sine, up = viewUp * cosine + viewRight * sine;
    const Vector3 center = toWorld.MultiplyPoint(particle.position);
    const Rect frame = FrameAt(life);
    vertices.push_back({center - right - up, frame.Min(), tint});
    vertices.push_back({center - right + up, {frame.x, frame.YMax()}, tint});
    vertices.push_back({center + right + up, frame.Max(), tint});
    vertices.push_back({center + right - up, {frame.XMax(), frame.y}, tint});
  }
  return vertices;
}

Ref<Texture> ParticleSystem::ParticleTexture() const {
  if (sprite) return sprite->texture;
  const Ref<Texture> own = MaterialAt(0)->GetTexture();
  return own ? own : Texture::SoftDot();
}

Bounds ParticleSystem::WorldBounds() const {
  if (particles.empty()) return {Object()->Position(), {}};
  Vector3 min = particles.front().position, max = min;
  float largest = 0;
  for (const Particle& particle : particles) {
    min = Vector3::Min(min, particle.position);
    max = Vector3::Max(max, particle.position);
    largest = std::max(largest, particle.size * FactorAt(sizeOverLife, particle.age / particle.lifetime));
  }
  Bounds bounds = Bounds::FromMinMax(min, max).Transformed(worldSpace ? Matrix4() : Object()->WorldMatrix());
  // The margin comes from the diagonal of the largest quad, since particles can be turned by any
  // angle.
  bounds.Expand(largest * WorldSizeFactor() * std::sqrt(2.0f));
  return bounds;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) PlayAlone();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  // Hiding the renderer alone keeps the effect, to go on when it is shown again.
  if (Object()->IsActive()) return;
  particles.clear();
  // Ends the run without Finish, so no end is announced and no stop action follows.
  emitting = paused = awaitingEnd = false;
}

void ParticleSystem::LateUpdate() {
  if (autoSimulate && !paused) Simulate(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void ParticleSystem::Submit(DrawQueue& queue) {
  if (!drawn) return;
  // Particles in the system's own space go with it where smoothing between physics steps draws it elsewhere; those in
  // the world stay where they were let go.
  const Matrix4 toWorld = worldSpace ? Matrix4() : StepSmoothing::DrawnMatrix(*Object());
  const Vector3 at = worldSpace ? Object()->Position() : toWorld.Position();
  queue.AddQuads(QuadsIn(queue.GetView().rotation, toWorld), *MaterialAt(0), ParticleTexture().Get(), at, sortingOrder);
}

int64_t ParticleSystem::NextSeed() { return ++systemsMade; }

// A system that is still emitting, paused or not, goes on from where it was. Otherwise a run
// starts afresh, and resetting lastPosition keeps the way travelled while idle from yielding
// particles.
void ParticleSystem::PlayAlone() {
  paused = false;
  if (emitting) return;
  emitting = awaitingEnd = burstDue = true;
  time = owed = 0;
  lastPosition = Object()->Position();
}

void ParticleSystem::Spawn(Vector3 worldOffset) {
  if (std::ssize(particles) >= maxParticles) return;
  Vector3 place, way = Vector3::Up();
  if (shape == EmitterShape::Box) {
    place = Vector3::Scale(boxSize, {random.Value() - 0.5f, random.Value() - 0.5f, random.Value() - 0.5f});
  } else if (shape == EmitterShape::Cone) {
    const Vector2 spot = random.InsideUnitCircle();
    // The tilt grows from 0 in the middle to the full angle at the rim: with an angle of 30,
    // halfway out gives 15 degrees.
    const float tilt = angle * Math::kDegToRad * spot.Magnitude();
    place = Vector3(spot.x, 0, spot.y) * radius;
    way = Vector3(spot.x, 0, spot.y).Normalized() * std::sin(tilt) + Vector3::Up() * std::cos(tilt);
  } else {
    const Vector3 spot = shape == EmitterShape::Sphere ? random.InsideUnitSphere() : Vector3(random.InsideUnitCircle());
    place = spot * radius;
    way = spot.Normalized();
  }

  // The values are drawn from top to bottom, so another order would change what a seed produces.
  // The least lifetime keeps later divisions by it valid.
  Particle particle{.position = place,
                    .velocity = way * speed.Draw(random),
                    .lifetime = std::max(lifetime.Draw(random), 1e-3f),
                    .size = size.Draw(random),
                    .rotation = rotation.Draw(random),
                    .spin = spin.Draw(random),
                    .color = colors.empty() ? color : color * random.Pick(colors)};
  // World-space particles take on the object's turn and scale now. The others get them when drawn,
  // so just the offset is brought into the object's space.
  if (worldSpace) {
    particle.position = Object()->TransformPoint(place) + worldOffset;
    particle.velocity = Object()->TransformVector(particle.velocity);
  } else if (worldOffset != Vector3::Zero()) {
    particle.position += Object()->InverseTransformVector(worldOffset);
  }
  particles.push_back(particle);
}

void ParticleSystem::EmitOver(float seconds) {
  // Updated even while emission is off, so that switching it on later does not fill in the way
  // travelled before.
  const Vector3 wayBack = std::exchange(lastPosition, Object()->Position()) - Object()->Position();
  if (std::exchange(burstDue, false) && emissionEnabled) Emit(burst);
  // A run that doesn't loop emits for no more than the time it has left: at rate 10 with 0.1
  // seconds to go, a step of 0.5 owes 1 particle, not 5.
  if (emissionEnabled)
    owed += rate * (loop ? seconds : std::min(seconds, duration - time)) + rateOverDistance * wayBack.Magnitude();
  const int count = Math::Clamp(Math::FloorToInt(owed), 0, maxParticles);
  // The fraction is carried over: 2.5 owed gives 2 now and 0.5 towards the next step. Whole
  // particles above maxParticles are dropped, not saved up.
  owed = Math::Repeat(owed, 1);
  // Spread along the way that the object came, so that a trail has no gaps.
  for (int i = 0; i < count; ++i)
    Spawn(worldSpace ? wayBack * (static_cast<float>(i) / static_cast<float>(count)) : Vector3());

  time += seconds;
  if (time < duration) return;
  // A loop keeps the time that ran over and gets a new burst. Otherwise emission ends here, and
  // the living particles finish their lives.
  time = Math::Repeat(time, duration);
  emitting = burstDue = loop;
}

void ParticleSystem::Move(float seconds) {
  if (particles.empty()) return;
  // Particles in the object's space are scaled when drawn, so the object's size is applied to
  // gravity for world-space ones alone.
  const Vector3 fall =
      (worldSpace ? Vector3::Down() * WorldSizeFactor() : Object()->InverseTransformDirection(Vector3::Down())) *
      (gravity * seconds);
  // Exponential decay does not depend on how time is divided: two steps of 0.5 seconds slow a
  // particle as much as one of 1.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + fall) * kept;
    particle.rotation += particle.spin * seconds;
  }
  std::vector<ParticleCollision> meetings;
  // Has to come before the positions change, as it adjusts velocity, place and age for the step
  // about to be made.
  if (collision && ObstacleFinder() && seconds > 0) Collide(seconds, meetings);
  for (Particle& particle : particles) particle.position += particle.velocity * seconds;
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (meetings.empty()) return;

  // Handlers may stop, clear or destroy the system.
  const Ref<ParticleSystem> alive(this);
  for (const ParticleCollision& meeting : meetings) {
    if (!Object()) return;
    Object()->Send("OnParticleCollision", meeting.contact.object);
    collided.Raise(meeting);
  }
}

void ParticleSystem::Collide(float seconds, std::vector<ParticleCollision>& meetings) {
  const Matrix4 toWorld = worldSpace ? Matrix4() : Object()->WorldMatrix();
  const Matrix4 fromWorld = worldSpace ? Matrix4() : Object()->InverseWorldMatrix();
  std::vector<Vector3> starts(particles.size()), ends(particles.size());
  Vector3 min = Vector3::One() * Math::kInfinity, max = -min;
  for (size_t i = 0; i < particles.size(); ++i) {
    starts[i] = toWorld.MultiplyPoint(particles[i].position);
    ends[i] = toWorld.MultiplyPoint(particles[i].position + particles[i].velocity * seconds);
    min = Vector3::Min(min, Vector3::Min(starts[i], ends[i]));
    max = Vector3::Max(max, Vector3::Max(starts[i], ends[i]));
  }
  // One infinite or undefined coordinate spoils the sum, and no region could be searched with it.
  if (!std::isfinite(min.x + min.y + min.z + max.x + max.y + max.z)) return;
  // One search covers the paths of the whole cloud; the casts below then use what it found.
  const std::unique_ptr<ParticleObstacles> obstacles = ObstacleFinder()(Bounds::FromMinMax(min, max), collidesWith);
  if (!obstacles) return;

  for (size_t i = 0; i < particles.size(); ++i) {
    Particle& particle = particles[i];
    if (particle.age >= particle.lifetime || starts[i] == ends[i]) continue;
    const std::optional<ParticleContact> contact = obstacles->Cast(starts[i], ends[i]);
    if (!contact) continue;
    const Vector3 incoming = toWorld.MultiplyVector(particle.velocity);
    const float towards = Vector3::Dot(incoming, contact->normal);
    // Turns back the part of the velocity that goes into the surface. With a bounce of 0.5, (3,
    // -4) onto a level floor has a towards of -4 and leaves as (3, 2). A particle already moving
    // away keeps its velocity.
    const Vector3 outgoing =
        towards < 0 ? incoming - contact->normal * ((1 + Math::Clamp01(bounce)) * towards) : incoming;
    // Just off the surface, so that the next step starts outside; the bounce then moves it on.
    const Vector3 place = contact->point + contact->normal * kSurfaceGap;
    particle.velocity = fromWorld.MultiplyVector(outgoing);
    // Move adds velocity * seconds right afterwards, so that much is taken off here to end the
    // step at the place.
    particle.position = fromWorld.MultiplyPoint(place) - particle.velocity * seconds;
    // A loss of 1 uses up the whole lifetime, and Move then removes the particle in this same
    // step.
    particle.age += Math::Clamp01(lifetimeLoss) * particle.lifetime;
    meetings.push_back({particle, *contact, incoming});
  }
}

void ParticleSystem::Finish() {
  // Cleared before the handlers run, so that a run reports its end once and a handler can call
  // Play. In that case the stop action is skipped, as it is when the object is gone.
  awaitingEnd = false;
  const Ref<ParticleSystem> alive(this);
  Object()->Send("OnParticleSystemStopped");
  stopped.Raise();
  if (!Object() || emitting) return;
  if (stopAction == ParticleStopAction::Deactivate) Object()->SetActive(false);
  if (stopAction == ParticleStopAction::Destroy) Destroy(Object());
}

float ParticleSystem::WorldSizeFactor() const { return std::abs(Object()->WorldScale().y); }

Rect ParticleSystem::FrameAt(float life) const {
  const Rect whole = sprite ? sprite->Uv() : Rect(0, 0, 1, 1);
  const int columns = Math::Clamp(sheetColumns, 1, 256), rows = Math::Clamp(sheetRows, 1, 256);
  // Frames count from the top left, row by row. On a sheet of 4 by 2 with one cycle, a life of 0.7
  // gives 5.6, so frame 5: second column, bottom row. The remainder keeps a value rounded up to 8
  // on the sheet.
  const int frame =
      Math::FloorToInt(Math::Repeat(life * sheetCycles, 1) * static_cast<float>(columns * rows)) % (columns * rows);
  const Vector2 cell{whole.width / static_cast<float>(columns), whole.height / static_cast<float>(rows)};
  return {{whole.x + cell.x * static_cast<float>(frame % columns),
           whole.YMax() - cell.y * static_cast<float>(frame / columns + 1)},
          cell};
}

}  // namespace pelluna
