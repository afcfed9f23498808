#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/math/Rect.h"
#include "core/object/Event.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/particles/FloatRange.h"
#include "engine/scene/Curve.h"

namespace pelluna {

struct FlatVertex;

/// Where particles start. Sphere and Circle (in xy) send them outwards; Cone and Box send them along y.
PELLUNA_ENUM(EmitterShape, Cone, Sphere, Circle, Box);
/// What a system does to its object once it has stopped and its last particle is gone.
PELLUNA_ENUM(ParticleStopAction, None, Deactivate, Destroy);

struct Particle {
  float RemainingLifetime() const { return lifetime - age; }

  /// In the space in which the system simulates.
  Vector3 position;
  Vector3 velocity;
  float age = 0;
  /// The whole life that it started with.
  float lifetime = 1;
  float size = 1;
  float rotation = 0;
  float spin = 0;
  Color color = Color::White();
};

/// Where a moving particle meets something, in the world.
struct ParticleContact {
  Weak<SceneObject> object;
  /// The collider that was met.
  Weak<Component> collider;
  Vector3 point;
  Vector3 normal;
  /// How far along its move the particle met it, from 0 to 1.
  float fraction = 0;
};

/// What particles can meet in one step. The physics module provides it, so that systems collide wherever it is part of
/// the program.
class ParticleObstacles {
 public:
  virtual ~ParticleObstacles() = default;
  /// The first thing on the way between two points of the world.
  virtual std::optional<ParticleContact> Cast(Vector3 from, Vector3 to) const = 0;
};

/// The obstacles in a part of the world, on the layers of a mask.
using ParticleObstacleFinder = std::function<std::unique_ptr<ParticleObstacles>(const Bounds& area, int layers)>;

/// A particle that met something, as it is after bouncing, and what it met.
struct ParticleCollision {
  Particle particle;
  ParticleContact contact;
  /// In the world, as it came in.
  Vector3 velocity;
};

/// Emits, moves and draws small pictures that face the viewer. Play, Stop, Pause and Clear also reach the systems
/// below it. Its chance is its own, so effects never disturb a seeded game.
class ParticleSystem : public Renderer {
 public:
  static void Describe(Type<ParticleSystem>& type);

  /// Starts, or goes on after Pause. Nothing happens to a system that is emitting already.
  void Play();
  /// Emits no more; the particles that there are live on.
  void Stop();
  void Pause();
  void Clear();
  void Emit(int count);
  /// One particle, at a place in the world.
  void EmitAt(Vector3 position);
  /// Advances this system alone, also while it is paused or disabled.
  void Simulate(float seconds);
  /// Set by the physics module.
  static void SetObstacleFinder(ParticleObstacleFinder finder);

  /// From Play until it has stopped and its last particle is gone.
  bool IsPlaying() const { return !paused && (emitting || !particles.empty()); }
  bool IsEmitting() const { return emitting && !paused; }
  const std::vector<Particle>& Particles() const { return particles; }
  /// In the system's own units, with the change over its life; its object's scale makes it larger in the world.
  float CurrentSize(const Particle& particle) const;
  Color CurrentColor(const Particle& particle) const;
  /// Where a particle is in the world.
  Vector3 WorldPosition(const Particle& particle) const;
  /// The particles as quads in world space, turned to a viewer with that rotation.
  std::vector<FlatVertex> Quads(Quaternion viewRotation) const;
  Ref<Texture> ParticleTexture() const;

  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }
  Bounds LocalBounds() const override { return WorldBounds().Transformed(Object()->InverseWorldMatrix()); }
  Bounds WorldBounds() const override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  /// None is the material's texture, or else a soft dot.
  Ref<Sprite> sprite;
  /// Columns and rows of a sprite that holds frames. They play from the top left, `sheetCycles` times a life.
  int sheetColumns = 1;
  int sheetRows = 1;
  float sheetCycles = 1;
  /// False for a system whose quads something else draws.
  bool drawn = true;

  bool playOnEnable = true;
  bool loop = true;
  float duration = 1;
  bool unscaledTime = false;
  /// False for a system that only moves when Simulate is called.
  bool autoSimulate = true;
  /// Whether particles stay behind when the object moves.
  bool worldSpace = false;
  ParticleStopAction stopAction = ParticleStopAction::None;

  bool emissionEnabled = true;
  /// Particles a second, for each unit that the object moves, and at the start of each round.
  float rate = 10;
  float rateOverDistance = 0;
  int burst = 0;
  int maxParticles = 1000;

  EmitterShape shape = EmitterShape::Cone;
  float radius = 0.1f;
  /// Of a cone, from its axis, in degrees.
  float angle = 25;
  Vector3 boxSize = Vector3::One();

  FloatRange lifetime = 1;
  FloatRange speed = 1;
  FloatRange size = 0.2f;
  FloatRange rotation = 0;
  /// Degrees a second.
  FloatRange spin = 0;
  Color color = Color::White();
  /// Each particle's colour is multiplied by one of these.
  std::vector<Color> colors;

  /// Downwards in the world, in units a second squared.
  float gravity = 0;
  float drag = 0;
  /// Factors over a life from 0 to 1; an empty curve is 1. Unless told otherwise, particles fade towards their end.
  Curve sizeOverLife;
  Curve alphaOverLife{{0.6f, 1}, {1, 0}};
  std::optional<Color> endColor;

  /// Particles meet colliders on these layers. Each meeting sends "OnParticleCollision" with the object that was met
  /// to this system's object, and raises `collided`.
  bool collision = false;
  int collidesWith = ~0;
  /// The part of the speed towards the surface that a particle keeps, turned away from it.
  float bounce = 0.5f;
  /// The part of its whole life that a particle loses at each meeting; 1 ends it there.
  float lifetimeLoss = 0;
  Event<const ParticleCollision&> collided;

  /// Raised, after the message "OnParticleSystemStopped", when it has stopped and its last particle is gone.
  Event<> stopped;

 protected:
  void Submit(DrawQueue& queue) override;

 private:
  /// The particles as quads, placed by `toWorld` from the system's space, turned to a viewer with that rotation.
  std::vector<FlatVertex> QuadsIn(Quaternion viewRotation, const Matrix4& toWorld) const;
  static constexpr float kSurfaceGap = 1e-3f;
  static int64_t NextSeed();

  void PlayAlone();
  void Spawn(Vector3 worldOffset);
  void EmitOver(float seconds);
  void Move(float seconds);
  void Collide(float seconds, std::vector<ParticleCollision>& meetings);
  void Finish();
  float WorldSizeFactor() const;
  Rect FrameAt(float life) const;

  std::vector<Particle> particles;
  Random random{NextSeed()};
  bool emitting = false;
  bool paused = false;
  bool awaitingEnd = false;
  bool burstDue = false;
  float time = 0;
  /// The part of a particle that is owed.
  float owed = 0;
  Vector3 lastPosition;
};

}  // namespace pelluna
