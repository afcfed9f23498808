#pragma once

#include <optional>

#include "core/math/Color.h"
#include "minigames/adventure/AbsGameListener.h"
#include "minigames/adventure/model/Wear.h"

namespace pelluna {
class ParticleSystem;
class RigidBody;
class SpriteRenderer;
}  // namespace pelluna

namespace pelluna::PinselAdventure {

class WaterLevel;

/// A platform: a solid, kinematic element that the character lands on from above.
class AbsPlatform : public AbsGameColliders {
 public:
  static void Describe(Type<AbsPlatform>& type);
  void OnCreate() override;
  void Reset() override {}
  void OnContactBegan(const Contact& contact, PinselController& player) override;
  /// The character landed on this platform.
  virtual void OnPlayerOnTop(PinselController& player);

  const Weak<RigidBody>& rigidbody() const { return m_rb; }
  /// The top centre of the collider's bounds.
  virtual Vector3 colliderTopPosition() const;

 protected:
  void PlayLanding();
  Weak<RigidBody> m_rb;
};

/// A platform that floats on the water and carries the character with it.
class FloatingPlatform : public AbsPlatform {
 public:
  static void Describe(Type<FloatingPlatform>& type);
  void Initialize(GameController& game) override;
  void Reset() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnPlayerEnter(PinselController& player) override;
  void OnPlayerExit(PinselController& player) override;

 protected:
  void OnWaterLevelChange(float level);
  void StopParticle();

  float m_floatingYOffset = 0;
  std::vector<Weak<ParticleSystem>> m_waterParticles;
  Weak<WaterLevel> m_wl;
  Weak<PinselController> m_player;
  float m_playerXDiff = 0;
  bool m_moved = false;
  Vector3 m_movePos;
  Vector3 m_originalPos;
};

/// A lily pad that fades away under the character and sinks.
class LilyPlatform : public FloatingPlatform {
 public:
  static void Describe(Type<LilyPlatform>& type);
  void Initialize(GameController& game) override;
  void Reset() override;
  void OnPlayerStay(PinselController& player) override;
  void OnPlayerOnTop(PinselController& player) override;
  const LilyWear& Wear() const { return wear; }

 protected:
  Weak<SpriteRenderer> m_renderer;
  LilyWear wear;
  Color m_color;
};

/// A lily pad that also drifts between its own x and a target x.
class LogPlatform : public LilyPlatform {
 public:
  static void Describe(Type<LogPlatform>& type);
  void Reset() override;
  void Update() override;
  void SetMove(float positionX) { m_movePositionX = positionX; }

 private:
  float m_speed = 0.25f;
  std::optional<float> m_movePositionX;
  LogDrift drift;
};

/// A rock that calls the rain on a character who stays too long.
class RockPlatform : public AbsPlatform {
 public:
  static void Describe(Type<RockPlatform>& type);
  void Reset() override { rock.touchTime = 0; }
  void OnPlayerOnTop(PinselController& player) override;
  void OnPlayerStay(PinselController& player) override;

 private:
  RockWait rock;
};

/// The temple at the end of a level: the character walks in and the level is finished.
class FinishPlatform : public AbsPlatform {
 public:
  static void Describe(Type<FinishPlatform>& type);
  void Reset() override;
  void OnPlayerOnTop(PinselController& player) override;
  void OnPlayerStay(PinselController& player) override;

 private:
  std::vector<Weak<SceneObject>> m_trophies;
  Weak<SceneObject> m_finishPosition;
  /// Shown when the temple celebrates.
  Weak<SceneObject> m_templeAnimator;
  float m_touchTime = 0;
  bool m_onTop = false;
};

/// A cap on a tree: one-way from below, shrinking in three steps under the character.
class MushroomPlatform : public AbsPlatform {
 public:
  static void Describe(Type<MushroomPlatform>& type);
  void Initialize(GameController& game) override;
  void Reset() override;
  void OnPlayerOnTop(PinselController& player) override;
  void OnPlayerStay(PinselController& player) override;
  void CheckCollider(PinselController& player);
  Vector3 colliderTopPosition() const override;

  /// Whether the cap is part of its tree's layout.
  bool present = true;
  Weak<SpriteRenderer> targetRenderer;
  const CapWear& Wear() const { return wear; }

 private:
  void Rebuild();

  CapWear wear;
  Vector3 m_originalScale{1, 1, 1};
  Vector3 m_boundsCenter, m_boundsExtents;
};

/// A trunk with caps on it at random heights; only the caps are landed on.
class TreePlatform : public AbsPlatform {
 public:
  static void Describe(Type<TreePlatform>& type);
  void OnCreate() override;
  void Initialize(GameController& game) override;
  void Reset() override;
  void OnContactBegan(const Contact&, PinselController&) override {}
  void OnPlayerStay(PinselController& player) override;

 private:
  std::vector<Weak<SpriteRenderer>> m_mushroomRenderers;
  std::vector<Weak<MushroomPlatform>> m_mushrooms;
};

}  // namespace pelluna::PinselAdventure
