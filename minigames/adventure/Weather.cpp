/*
 * Runs the water level, the showers and the wind, with the models Water, Rain and Wind deciding
 * the values and these components showing them. RainController feeds its model each frame and
 * answers its callbacks: start and stop go to RainEffect, rise and drain go to WaterLevel.
 * WaterLevel moves its scene objects and raises onWaterLevelChange, which floating platforms
 * follow. RainEffect animates pooled drops in one endless routine that reads isStarted, waitTimer,
 * intensivity and speed. Initialize must come first, as it fills the pools and connects the
 * callbacks.
 */
#include "minigames/adventure/Weather.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "minigames/adventure/FollowTarget.h"
#include "minigames/adventure/GameController.h"
#include "minigames/adventure/LevelBuilder.h"
#include "minigames/adventure/PinselController.h"
#include "minigames/common/Darkscreen.h"
#include "minigames/common/SoundSheduler.h"

namespace pelluna::PinselAdventure {

PELLUNA_COMPONENT(WaterLevel);
PELLUNA_COMPONENT(RainEffect);
PELLUNA_COMPONENT(RainController);
PELLUNA_COMPONENT(WindController);

namespace {
constexpr float kContactOffset = 0.01f;
}

void WaterLevel::Describe(Type<WaterLevel>& type) {
  using Self = WaterLevel;
  type.Field("minLevelPosY", &Self::m_minLevelPosY).Field("maxLevelPosY", &Self::m_maxLevelPosY);
  type.Field("speed", &Self::m_speed);
  type.Field("waterTransform", &Self::m_waterTransform)
      .Field("waterLevelWorldTransform", &Self::m_waterLevelWorldTransform);
}

void WaterLevel::Initialize(GameController& game) {
  AbsGameListener::Initialize(game);
  // Copies the described fields into the model, which does not see them otherwise; later changes
  // to the fields have no effect until the next Initialize.
  water.minLevelPosY = m_minLevelPosY;
  water.maxLevelPosY = m_maxLevelPosY;
  water.speed = m_speed;
  if (const Weak<FollowTarget> follow = GetComponent<FollowTarget>()) {
    Vector3 at = follow->offset();
    at.x = 0.049f;
    follow->SetOffset(at);
  }
}

void WaterLevel::ChangeLevel(float normalizedTarget) {
  if (water.ChangeLevel(normalizedTarget, Time::Delta(), kContactOffset)) Apply();
}

void WaterLevel::Reset() {
  water.Reset();
  Apply();
}

void WaterLevel::Update() {
  if (water.Step(Time::Delta())) Apply();
}

// Gives both scene objects the same height, keeping their x and z, and skips a missing one. The
// event is raised last, so listeners find the objects already moved, and it carries the absolute
// height, not the normalized level.
void WaterLevel::Apply() {
  const float y = water.AbsoluteLevel();
  for (const Weak<SceneObject>& each : {m_waterTransform, m_waterLevelWorldTransform}) {
    if (!each) continue;
    Vector3 at = each->Position();
    at.y = y;
    each->SetPosition(at);
  }
  onWaterLevelChange.Raise(y);
}

// The shower's look

void RainEffect::Describe(Type<RainEffect>& type) {
  using Self = RainEffect;
  type.Field("dropPoolCount", &Self::m_dropPoolCount).Field("waterEffectPoolCount", &Self::m_waterEffectPoolCount);
  type.Field("darkscreen", &Self::darkscreen).Field("dropTemplate", &Self::m_dropTemplate);
  type.Field("waterEffectTemplate", &Self::m_waterEffectTemplate);
}

void RainEffect::Initialize(GameController& game) {
  AbsGameListener::Initialize(game);
  // RainController::Initialize also calls this method, so a repeated call must not fill the pools
  // twice or start a second routine over the same drops.
  if (running) return;
  running = true;
  if (m_dropTemplate) {
    for (int i = 0; i < m_dropPoolCount; ++i) {
      const Weak<SpriteRenderer> drop = Instantiate(m_dropTemplate, m_dropTemplate->Object()->Parent());
      drop->SetEnabled(false);
      raindrops.push_back(drop);
    }
    // Hidden only after cloning; the template itself is not in the pool.
    m_dropTemplate->SetEnabled(false);
  }
  if (m_waterEffectTemplate) {
    for (int i = 0; i < m_waterEffectPoolCount; ++i) {
      const Weak<ParticleSystem> splash = Instantiate(m_waterEffectTemplate, m_waterEffectTemplate->Object()->Parent());
      splash->Stop();
      waterEffects.push_back(splash);
    }
    m_waterEffectTemplate->Object()->SetActive(false);
  }
  StartRoutine(Effect());
}

// Restarts the wait, during which Effect darkens the screen but releases no drops.
void RainEffect::StartRain() {
  waitTimer = Rain::kWaitTimer;
  isStarted = true;
  if (m_game) m_game->PlaySound("thunder_clap");
}

void RainEffect::StopRain() {
  isStarted = false;
  waitTimer = Rain::kWaitTimer;
  // Stops new drops only. The fall speed is kept, so drops already in the air go on to the water;
  // Reset hides them at once instead.
  intensivity = 0;
}

void RainEffect::Reset() {
  StopRain();
  for (const Weak<SpriteRenderer>& drop : raindrops)
    if (drop) drop->SetEnabled(false);
  for (const Weak<ParticleSystem>& splash : waterEffects)
    if (splash && splash->Object()->IsActive() && splash->IsPlaying()) splash->Stop();
}

bool RainEffect::IsDarkscreenActive() const { return darkscreen && darkscreen->IsDarkscreenActive(); }

// Searches round-robin from where the last call ended, for one lap at most, and returns null when
// every drop is in use. An empty pool skips the loop, so the modulo never sees zero.
Weak<SpriteRenderer> RainEffect::GetNextRain() {
  for (size_t tries = 0; tries < raindrops.size(); ++tries) {
    const Weak<SpriteRenderer>& drop = raindrops[m_raindropPoolIndex];
    m_raindropPoolIndex = (m_raindropPoolIndex + 1) % static_cast<int>(raindrops.size());
    if (drop && !drop->IsEnabled()) return drop;
  }
  return nullptr;
}

Weak<ParticleSystem> RainEffect::GetNextWaterEffect() {
  for (size_t tries = 0; tries < waterEffects.size(); ++tries) {
    const Weak<ParticleSystem>& splash = waterEffects[m_waterEffectPoolIndex];
    m_waterEffectPoolIndex = (m_waterEffectPoolIndex + 1) % static_cast<int>(waterEffects.size());
    if (splash && !splash->IsPlaying()) return splash;
  }
  return nullptr;
}

int RainEffect::DropsShown() const {
  return static_cast<int>(std::count_if(raindrops.begin(), raindrops.end(),
                                        [](const Weak<SpriteRenderer>& drop) { return drop && drop->IsEnabled(); }));
}

Routine RainEffect::Effect() {
  co_await NextFrame();
  // Splashes earned per landed drop. The defaults give 50 / 400 * 3 = 0.375, so a reaches 1.125 on
  // the third drop, pays for one splash and keeps 0.125. The max avoids division by zero.
  const float ratio =
      std::clamp(static_cast<float>(m_waterEffectPoolCount) / std::max(m_dropPoolCount, 1) * 3, 0.0f, 1.0f);
  float a = 0;
  // Runs on after StopRain too, since it is this loop that lets the remaining drops fall and lifts
  // the darkness.
  while (true) {
    const float dt = Time::Delta();
    if (m_game && m_game->player()) {
      Chance& chance = m_game->chance();
      const Vector3 at = m_game->player()->Object()->Position();
      if (isStarted) {
        if (waitTimer > 0) {
          intensivity = 0;
          waitTimer -= dt;
          speed = 0;
        } else {
          // Zero means not yet chosen, so the number of drops per frame is drawn once per shower.
          // A draw of 0.8 gives 2 + 1 = 3; a draw of 0.1 gives 1, raised to 2.
          if (intensivity == 0)
            intensivity = std::clamp(static_cast<int>(std::floor(std::abs(3 * chance.Signed()))) + 1, 2, 4);
          // The wait leaves speed at zero, which triggers this draw when it ends. The result is at
          // least 7; a draw of -0.5 gives 8.05.
          if (speed <= 0) speed = std::abs(2.1f * chance.Signed()) + 7;
        }
        if (darkscreen) darkscreen->BlackoutSwitcher(true);
      } else if (darkscreen && darkscreen->IsDarkscreenActive()) {
        darkscreen->BlackoutSwitcher(false);
      }
      for (int i = 0; i < intensivity; ++i) {
        const Weak<SpriteRenderer> drop = GetNextRain();
        if (!drop) continue;
        // The range runs from 4.5 left of the character to 31.5 right, because falling drops drift
        // left.
        const float x = at.x - 4.5f + 36 * chance.Unit();
        const float y = 8 + 3 * chance.Unit();
        const float z = at.z - 8.4f + 11.55f * chance.Unit();
        drop->Object()->SetPosition({x, y, z});
        drop->SetEnabled(true);
      }
      const Weak<WaterLevel> water = m_game->water();
      const float surface = water ? water->absoluteLevel() : -1000;
      for (const Weak<SpriteRenderer>& drop : raindrops) {
        if (!drop || !drop->IsEnabled()) continue;
        Vector3 p = drop->Object()->Position();
        if (p.y < surface) {
          drop->SetEnabled(false);
          a += ratio;
          // Credit is spent only on a drop that lands near enough to the character; others add to
          // a without using a splash.
          if (a >= 1 && p.z < at.z + 2.1f && p.x < at.x + 21) {
            a -= 1;
            if (const Weak<ParticleSystem> splash = GetNextWaterEffect()) {
              const float d = water->isRising() ? 1.0f : water->isLoweing() ? -1.0f : 0.0f;
              splash->Object()->SetActive(true);
              // Leads the surface by one frame of its own motion: at height 0.5, rising at speed 1
              // with a frame of 0.02, the splash is placed at 0.62.
              splash->Object()->SetPosition({p.x, surface + 0.1f + d * water->speed() * dt, p.z});
              splash->Play();
            }
          }
        } else {
          p.y -= speed * dt;
          // Ties the sideways drift to the fall, so the slant is the same at any speed: a fall of
          // 6.3 moves a drop 2 to the left.
          p.x -= speed / 3.15f * dt;
          drop->Object()->SetPosition(p);
        }
      }
    }
    co_await NextFrame();
  }
}

// When it rains

void RainController::Describe(Type<RainController>& type) { type.Field("effect", &RainController::m_rain); }

void RainController::Initialize(GameController& game) {
  AbsGameListener::Initialize(game);
  if (!m_rain) m_rain = GetComponent<RainEffect>();
  if (m_rain) m_rain->Initialize(game);
  // The callbacks are assigned, not added, so a second Initialize replaces them. They capture
  // this, and are held by the controller's own rain member.
  rain.onStart = [this] {
    if (m_rain) m_rain->StartRain();
    // Only an idle character switches to the rain pose; other states are not interrupted.
    if (m_game && m_game->player() && m_game->player()->state() == PinselStateEnum::Idle)
      m_game->player()->SetState(PinselStateEnum::IdleRain);
  };
  rain.onRise = [this](float target) {
    if (!m_game) return;
    m_game->PlaySound("water_rises");
    if (const Weak<SoundSheduler> sound = m_game->sound()) {
      // Starts silent and fades in over 2; the handle is kept so that onStop can fade the same
      // source out.
      loop = sound->PlayMusic("rain_loop", 0);
      if (loop) sound->LerpVolume(loop, 0, 1, 2);
    }
    if (const Weak<WaterLevel> water = m_game->water()) water->ChangeLevel(target);
  };
  rain.onStop = [this] {
    if (m_rain) m_rain->StopRain();
    if (m_game && m_game->sound() && loop) m_game->sound()->LerpVolume(loop, 1, 0, 2);
  };
  rain.onDrain = [this] {
    if (m_game && m_game->water()) m_game->water()->ChangeLevel(0);
  };
  Reset();
}

// Cuts the rain sound at once, without the fade of onStop, and leaves the water level alone;
// WaterLevel has its own Reset.
void RainController::Reset() {
  rain.Reset();
  if (m_game && m_game->level() && m_game->level()->hasLevel()) rain.SetLevel(m_game->level()->curLevelData());
  if (m_game && m_game->sound()) m_game->sound()->StopSound("rain_loop");
  if (m_rain) m_rain->Reset();
}

void RainController::Update() {
  if (!m_game) return;
  // Called during a pause as well; the model receives the pause state and decides what to do with
  // it.
  rain.Frame(Time::Delta(), m_game->isGameLogicPaused(), m_game->firstJump(), m_game->chance());
}

void RainController::CheckRain() {
  if (m_game) rain.CheckRain(m_game->chance());
}

// Returns 0 when no game is set, otherwise the model's own result.
float RainController::StartRain() {
  return m_game ? rain.StartRain(m_game->isGameLogicPaused(), m_game->firstJump()) : 0;
}

bool RainController::canRain() const {
  return m_game && rain.CanRain(m_game->isGameLogicPaused(), m_game->firstJump());
}

// The wind

void WindController::Describe(Type<WindController>& type) {
  type.Field("windAlphaRange", &WindController::m_windAlphaRange);
}

void WindController::Initialize(GameController& game) {
  AbsGameListener::Initialize(game);
  m_windRenderer = GetComponent<Renderer>();
  // The exchange lets the handler be installed on the first call only, while the renderer is
  // looked up again each time.
  if (!std::exchange(wired, true)) wind.onWindChanged = [this](float value) { Show(value); };
}

void WindController::Reset() {
  if (!m_game) return;
  if (m_game->level() && m_game->level()->hasLevel()) wind.SetLevel(m_game->level()->curLevelData());
  wind.Reset(m_game->chance());
}

void WindController::Show(float value) {
  if (m_windRenderer) {
    Color color = m_windRenderer->GetColor();
    // Maps strength 0 to 1 onto the alpha range: with the default 0.21 to 0.315, a value of 0.5
    // gives 0.2625. Only the alpha uses the clamped value; listeners receive the original.
    color.a = m_windAlphaRange.x + (m_windAlphaRange.y - m_windAlphaRange.x) * std::clamp(value, 0.0f, 1.0f);
    m_windRenderer->SetColor(color);
  }
  onWindChanged.Raise(value);
}

void WindController::Update() {
  if (!m_game) return;
  wind.Frame(Time::Delta(), m_game->isGameLogicPaused(), m_game->chance());
  // Accumulates the scroll from the current speed, so a change of wind alters the pace without
  // making the texture jump.
  offset.x -= Time::Delta() * wind.NormalizedSpeed();
  if (m_windRenderer) m_windRenderer->GetMaterial()->SetTextureOffset("_MainTex", offset);
}

}  // namespace pelluna::PinselAdventure
