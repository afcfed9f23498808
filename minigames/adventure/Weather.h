#pragma once

#include "core/object/Event.h"
#include "minigames/adventure/AbsGameListener.h"
#include "minigames/adventure/model/Weather.h"

namespace pelluna {
class AudioSource;
class Darkscreen;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
}  // namespace pelluna

namespace pelluna::PinselAdventure {

/// The water surface, which rises in the rain and sinks after it; floating platforms ride on it.
class WaterLevel : public AbsGameListener {
 public:
  static void Describe(Type<WaterLevel>& type);
  void Initialize(GameController& game) override;
  void Reset() override;
  void Update() override;

  void ChangeLevel(float normalizedTarget);
  float absoluteLevel() const { return water.AbsoluteLevel(); }
  float normalizedLevel() const { return water.normalizedLevel; }
  bool isRising() const { return water.IsRising(); }
  bool isLoweing() const { return water.IsLowering(); }
  float speed() const { return water.speed; }
  const Weak<SceneObject>& waterLevelWorldTransform() const { return m_waterLevelWorldTransform; }

  Event<float> onWaterLevelChange;

 private:
  void Apply();

  Water water;
  float m_minLevelPosY = -1.5f, m_maxLevelPosY = 0.6f, m_speed = 1;
  Weak<SceneObject> m_waterTransform;
  Weak<SceneObject> m_waterLevelWorldTransform;
};

/// The pooled drops and splashes of a shower, and the darkening of the sky.
class RainEffect : public AbsGameListener {
 public:
  static void Describe(Type<RainEffect>& type);
  void Initialize(GameController& game) override;
  void Reset() override;

  void StartRain();
  void StopRain();
  bool IsDarkscreenActive() const;
  Weak<SpriteRenderer> GetNextRain();
  Weak<ParticleSystem> GetNextWaterEffect();
  int DropsShown() const;

  bool isStarted = false;
  float waitTimer = Rain::kWaitTimer;
  int intensivity = 0;
  float speed = 0;

 private:
  Routine Effect();

  int m_dropPoolCount = 400;
  int m_waterEffectPoolCount = 50;
  Weak<Darkscreen> darkscreen;
  Weak<SpriteRenderer> m_dropTemplate;
  Weak<ParticleSystem> m_waterEffectTemplate;
  std::vector<Weak<SpriteRenderer>> raindrops;
  std::vector<Weak<ParticleSystem>> waterEffects;
  int m_raindropPoolIndex = 0, m_waterEffectPoolIndex = 0;
  bool running = false;
};

/// Decides when it rains and runs a shower: darkness, drops, rising water, then the clearing and the draining.
class RainController : public AbsGameListener {
 public:
  static void Describe(Type<RainController>& type);
  void Initialize(GameController& game) override;
  void Reset() override;
  void Update() override;

  void CheckRain();
  float StartRain();
  bool canRain() const;
  bool isRaining() const { return rain.IsRaining(); }
  const Rain& Model() const { return rain; }

 private:
  Rain rain;
  Weak<RainEffect> m_rain;
  Weak<AudioSource> loop;
};

/// The wind's strength, which pushes the airborne character and the bees, shown by a scrolling texture.
class WindController : public AbsGameListener {
 public:
  static void Describe(Type<WindController>& type);
  void Initialize(GameController& game) override;
  void Reset() override;
  void Update() override;

  float windForce() const { return wind.WindForce(); }
  float normalizedSpeed() const { return wind.NormalizedSpeed(); }
  void SetNormalizedSpeed(float value) { wind.SetNormalizedSpeed(value); }

  Event<float> onWindChanged;

 private:
  void Show(float value);

  Wind wind;
  Vector2 m_windAlphaRange{0.21f, 0.315f};
  Weak<Renderer> m_windRenderer;
  Vector2 offset;
  bool wired = false;
};

}  // namespace pelluna::PinselAdventure
