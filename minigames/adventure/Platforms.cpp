/*
 * Lets the character land on, ride, wear out and finish on the level's platforms. A contact enters
 * through AbsPlatform::OnContactBegan, which reports the entry and then calls OnPlayerOnTop if the
 * contact points count as a landing; OnPlayerStay afterwards drives wear, the rain wait and the
 * walk to the finish. Floating platforms collect their target in m_movePos from water events and
 * log drift, and LateUpdate applies it, taking a grounded character along. A tree cap's collider
 * is switched on and off by CheckCollider calls from its trunk. Initialize records the start
 * positions and cap layout that Reset returns to.
 */
#include "minigames/adventure/Platforms.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "minigames/adventure/GameController.h"
#include "minigames/adventure/LevelBuilder.h"
#include "minigames/adventure/PinselController.h"
#include "minigames/adventure/Weather.h"

namespace pelluna::PinselAdventure {

PELLUNA_COMPONENT(AbsPlatform);
PELLUNA_COMPONENT(FloatingPlatform);
PELLUNA_COMPONENT(LilyPlatform);
PELLUNA_COMPONENT(LogPlatform);
PELLUNA_COMPONENT(RockPlatform);
PELLUNA_COMPONENT(FinishPlatform);
PELLUNA_COMPONENT(MushroomPlatform);
PELLUNA_COMPONENT(TreePlatform);

namespace {
constexpr float kContactOffset = 0.01f;
}

// Every platform

void AbsPlatform::Describe(Type<AbsPlatform>&) {}

void AbsPlatform::OnCreate() {
  AbsGameColliders::OnCreate();
  if (m_col) m_col->SetTrigger(false);
  Object()->SetLayer(Layer::kMap);
  m_rb = GetComponent<RigidBody>();
  if (m_rb) m_rb->SetKinematic(true);
}

// Gives the zero vector when the collider is absent or disabled, so a caller cannot tell that case
// from a platform whose top is at the origin. MushroomPlatform overrides this because its collider
// is often off.
Vector3 AbsPlatform::colliderTopPosition() const {
  if (!m_col || !m_col->IsEnabled()) return {};
  const Bounds bounds = m_col->GetBounds();
  return bounds.center + Vector3{0, bounds.extents.y, 0};
}

void AbsPlatform::OnContactBegan(const Contact& contact, PinselController& player) {
  // Runs for side and underside contacts too, before the landing test, so an override must not
  // take it as proof that the character stands on the platform.
  OnPlayerEnter(player);
  const Weak<BoxCollider> body = player.collider();
  if (!body) return;
  const Bounds bounds = body->GetBounds();
  std::vector<float> heights;
  for (const ContactPoint& point : contact.points) {
    // Clamps the contact into the character's box, so a point slightly outside it cannot distort
    // the height. With the box from y 5 to 7 and the character's position at y 5, a contact at
    // 4.99 becomes 5 and yields height 0.
    const Vector3 closest = Vector3::Max(bounds.Min(), Vector3::Min(bounds.Max(), point.point));
    heights.push_back(closest.y - player.Object()->Position().y);
  }
  if (IsLanding(heights, player.HalfHeight())) OnPlayerOnTop(player);
}

// Overrides call this base version first, then add their own effects. It records the platform as
// the level's last one, which MushroomPlatform::Reset reads to decide which cap starts solid.
void AbsPlatform::OnPlayerOnTop(PinselController& player) {
  if (m_game && m_game->level() && m_game->level()->lastPlatform() != this) m_game->level()->SetLastPlatform(this);
  player.OnGrounded(*this);
  if (const Weak<RigidBody> body = player.rigidbody()) {
    // Clears the fall speed before the body is put at the collider's top; x and z stay as they
    // were.
    body->SetVelocity({});
    const Vector3 at = body->Object()->Position();
    body->MovePosition({at.x, colliderTopPosition().y, at.z});
  }
}

void AbsPlatform::PlayLanding() {
  if (m_game) m_game->PlaySound("jump_landing");
}

// Floating

void FloatingPlatform::Describe(Type<FloatingPlatform>& type) {
  using Self = FloatingPlatform;
  type.Field("floatingYOffset", &Self::m_floatingYOffset).Field("waterParticles", &Self::m_waterParticles);
}

void FloatingPlatform::Initialize(GameController& game) {
  AbsPlatform::Initialize(game);
  m_wl = game.water();
  if (m_wl) {
    m_wl->onWaterLevelChange.Add(this, &FloatingPlatform::OnWaterLevelChange);
    const Vector3 at = Object()->Position();
    // The target is absolute water height plus this platform's offset: a level of 0.5 with an
    // offset of 0.2 gives y 0.7. The object itself does not move until LateUpdate.
    m_movePos = {at.x, m_wl->absoluteLevel() + m_floatingYOffset, at.z};
    m_moved = true;
  }
  // Taken while the object still stands at its placed position, so Reset returns there and not to
  // the water line.
  m_originalPos = Object()->Position();
}

// Only stores the height and raises the flag, so several changes before one LateUpdate, from the
// water or from log drift, end in a single move.
void FloatingPlatform::OnWaterLevelChange(float level) {
  m_movePos.y = level + m_floatingYOffset;
  m_moved = true;
}

void FloatingPlatform::LateUpdate() {
  // Reads and clears the flag in one step; without a pending change the platform and its rider are
  // left alone.
  if (!std::exchange(m_moved, false)) return;
  Object()->SetPosition(m_movePos);
  // A character in mid-jump may still be held in m_player, so the grounded check keeps the
  // platform from dragging it back. The top is read after the platform has moved, and x keeps the
  // offset recorded on entry.
  if (m_player && m_player->isGrounded()) {
    const Vector3 at{m_movePos.x + m_playerXDiff, colliderTopPosition().y, m_movePos.z};
    m_player->Object()->SetPosition(at);
  }
}

void FloatingPlatform::OnPlayerEnter(PinselController& player) {
  m_player = &player;
  m_playerXDiff = player.Object()->Position().x - Object()->Position().x;
  if (!m_waterParticles.empty() && m_waterParticles[0]) {
    // A splash still playing from an earlier entry is stopped first so that it starts afresh.
    if (m_waterParticles[0]->IsPlaying()) m_waterParticles[0]->Stop();
    m_waterParticles[0]->Play();
    CallAfter(1, &FloatingPlatform::StopParticle);
  }
}

void FloatingPlatform::StopParticle() {
  if (!m_waterParticles.empty() && m_waterParticles[0] && m_waterParticles[0]->IsPlaying()) m_waterParticles[0]->Stop();
}

void FloatingPlatform::OnPlayerExit(PinselController&) { m_player = nullptr; }

void FloatingPlatform::Reset() {
  StopParticle();
  m_playerXDiff = 0;
  Object()->SetPosition(m_originalPos);
  // Puts x and z back as well, since a log changes m_movePos.x. The flag is cleared at the end, so
  // the object rests at its original position until the next water or drift change.
  m_movePos = m_originalPos;
  if (m_wl) m_movePos.y = m_wl->absoluteLevel() + m_floatingYOffset;
  m_moved = false;
}

void FloatingPlatform::OnDestroy() {
  AbsPlatform::OnDestroy();
  // Pairs with the Add in Initialize, so the water does not keep a handler for a destroyed
  // platform.
  if (m_wl) m_wl->onWaterLevelChange.Remove(this, &FloatingPlatform::OnWaterLevelChange);
}

// Lily

void LilyPlatform::Describe(Type<LilyPlatform>& type) { type.Field("renderer", &LilyPlatform::m_renderer); }

void LilyPlatform::Initialize(GameController& game) {
  FloatingPlatform::Initialize(game);
  if (game.level() && game.level()->hasLevel()) wear.breakTime = game.level()->curLevelData().lilyBreakTime;
  // The colour must be read before Reset, which writes m_color back to the renderer. Reset is
  // virtual, so for a log this call also sets up the drift.
  if (m_renderer) m_color = m_renderer->GetColor();
  Reset();
}

void LilyPlatform::Reset() {
  FloatingPlatform::Reset();
  Object()->SetActive(true);
  wear.Reset();
  if (m_renderer) m_renderer->SetColor(m_color.WithAlpha(1));
}

void LilyPlatform::OnPlayerStay(PinselController&) {
  // Stay gets the frame time, the first-jump state and the pause state, and its result tells
  // whether there is anything to show; on false the colour and active state stay untouched.
  if (!m_game || !wear.Stay(Time::Delta(), m_game->firstJump(), m_game->isGameLogicPaused())) return;
  if (m_renderer) m_renderer->SetColor(m_color.WithAlpha(wear.Alpha()));
  if (wear.gone) Object()->SetActive(false);
}

void LilyPlatform::OnPlayerOnTop(PinselController& player) {
  FloatingPlatform::OnPlayerOnTop(player);
  PlayLanding();
}

// Log

void LogPlatform::Describe(Type<LogPlatform>& type) { type.Field("speed", &LogPlatform::m_speed); }

void LogPlatform::Reset() {
  LilyPlatform::Reset();
  drift.speed = m_speed;
  drift.Reset();
}

void LogPlatform::Update() {
  if (!m_game || m_game->isGameLogicPaused() || !m_movePositionX) return;
  const float p = drift.Step(Time::Delta());
  // Interpolates from the original x to the target by p: from 2 to 6 with p at 0.25 gives 3. Only
  // x is written, so the height set by the water is kept, and LateUpdate does the move. Without a
  // SetMove call the log does not drift.
  m_movePos.x = m_originalPos.x + (*m_movePositionX - m_originalPos.x) * p;
  m_moved = true;
}

// Rock

void RockPlatform::Describe(Type<RockPlatform>&) {}

void RockPlatform::OnPlayerOnTop(PinselController& player) {
  AbsPlatform::OnPlayerOnTop(player);
  PlayLanding();
}

void RockPlatform::OnPlayerStay(PinselController&) {
  const Weak<RainController> rain = m_game ? m_game->rain() : nullptr;
  // The wait is told whether rain is possible now, and the shower starts only when Stay returns
  // true. Without a rain controller the touch time does not advance.
  if (rain && rock.Stay(Time::Delta(), rain->canRain())) rain->StartRain();
}

// Finish

void FinishPlatform::Describe(Type<FinishPlatform>& type) {
  using Self = FinishPlatform;
  type.Field("trophies", &Self::m_trophies).Field("finishPosition", &Self::m_finishPosition);
  type.Field("templeAnimator", &Self::m_templeAnimator);
}

void FinishPlatform::Reset() {
  if (m_col) m_col->SetEnabled(true);
  m_touchTime = 0;
  m_onTop = false;
}

// Freezes input and game logic, then clears the weather. The walk to the finish is left to
// OnPlayerStay, which needs m_onTop and the touch time set here.
void FinishPlatform::OnPlayerOnTop(PinselController& player) {
  AbsPlatform::OnPlayerOnTop(player);
  if (!m_game) return;
  m_touchTime = Time::SinceSceneLoad();
  m_onTop = true;
  m_game->Run().inputEnabled = false;
  m_game->Run().isGameLogicPaused = true;
  const Vector3 at = player.Object()->Position();
  player.Object()->SetPosition({at.x, colliderTopPosition().y, at.z});
  PlayLanding();
  if (const Weak<RainController> rain = m_game->rain()) rain->Reset();
  // Resetting the rain controller does not lower the water, so the drain is requested separately.
  if (const Weak<WaterLevel> water = m_game->water()) water->ChangeLevel(0);
}

void FinishPlatform::OnPlayerStay(PinselController& player) {
  if (!m_onTop || Time::SinceSceneLoad() - m_touchTime < 0.21f || !m_game) return;
  // Makes the sequence run once per landing; later stay calls return at the check above.
  m_onTop = false;
  if (m_col) m_col->SetEnabled(false);
  // With the collider off nothing would hold the character up, so its body is made kinematic
  // before the scripted walk.
  if (player.rigidbody()) player.rigidbody()->SetKinematic(true);
  if (!m_trophies.empty()) {
    const Weak<SceneObject>& trophy = m_trophies[m_game->chance().Below(0, static_cast<int>(m_trophies.size()))];
    if (trophy) trophy->SetActive(true);
  }
  if (m_templeAnimator) m_templeAnimator->SetActive(true);
  const Vector3 to = m_finishPosition ? m_finishPosition->Position() : Object()->Position();
  const Vector3 facing = m_finishPosition ? to + m_finishPosition->Forward() : to + Vector3{0, 0, 1};
  // The callback runs after the walk, so it holds a weak reference to the game and checks it, and
  // does not touch this platform.
  const Weak<GameController> game = m_game;
  player.MoveTo(to, facing, 2.1f, [game] {
    if (!game) return;
    game->FinishLevel();
    game->PlaySound("level_complete");
  });
}

// Caps

void MushroomPlatform::Describe(Type<MushroomPlatform>& type) {
  type.Field("targetRenderer", &MushroomPlatform::targetRenderer);
}

void MushroomPlatform::Initialize(GameController& game) {
  AbsPlatform::Initialize(game);
  present = true;
  // The level's time is divided by three for the cap's steps: a mushroomBreakTime of 6 gives a
  // breakTime of 2.
  if (game.level() && game.level()->hasLevel()) wear.breakTime = game.level()->curLevelData().mushroomBreakTime / 3;
  if (targetRenderer) m_originalScale = targetRenderer->Object()->LocalScale();
  Reset();
}

void MushroomPlatform::Reset() {
  Object()->SetActive(present);
  if (targetRenderer) targetRenderer->SetEnabled(present);
  // Only the cap that was landed on last starts solid, so a character put back on it has footing;
  // the others wait for CheckCollider.
  if (m_col) m_col->SetEnabled(m_game && m_game->level() && m_game->level()->lastPlatform() == this);
  if (!present) return;
  wear.Reset();
  // The full scale has to be back before Rebuild, which measures the renderer's world bounds; a
  // shrunken cap would give a shrunken collider.
  if (targetRenderer) targetRenderer->Object()->SetLocalScale(m_originalScale);
  Rebuild();
}

void MushroomPlatform::Rebuild() {
  const Weak<BoxCollider> box = m_col.As<BoxCollider>();
  if (!box || !targetRenderer) return;
  const Bounds look = targetRenderer->WorldBounds();
  // Takes three quarters of the cap's width and a thin slab 0.21 high. The depth grows by 2 while
  // the centre moves by -1, so the far z edge stays and the near one reaches 2 further. The top
  // lies at the look's centre plus 0.005, from -0.1 + 0.105.
  box->SetSize({look.extents.x * 2 * 0.75f, 0.21f, look.extents.z * 2 + 2});
  box->SetCenter(look.center + Vector3{0, -0.1f, -1} - Object()->Position());
  const bool was = box->IsEnabled();
  // Enabled just to read the bounds, then returned to its former state. The stored copy serves
  // landing and re-entry tests while the collider is off.
  box->SetEnabled(true);
  const Bounds bounds = box->GetBounds();
  m_boundsCenter = bounds.center;
  m_boundsExtents = bounds.extents;
  box->SetEnabled(was);
}

Vector3 MushroomPlatform::colliderTopPosition() const { return m_boundsCenter + Vector3{0, m_boundsExtents.y, 0}; }

// Makes the cap one-way. A solid cap is released once the point half a height above the
// character's position is below its underside; a released cap turns solid again only for a
// character above it that is not rising.
void MushroomPlatform::CheckCollider(PinselController& player) {
  if (!present || !m_col) return;
  const Vector3 at = player.Object()->Position();
  if (m_col->IsEnabled()) {
    const Bounds live = m_col->GetBounds();
    if (at.y + player.HalfHeight() < live.center.y - live.extents.y) m_col->SetEnabled(false);
    return;
  }
  const float top = m_boundsCenter.y + m_boundsExtents.y;
  const Weak<RigidBody> body = player.rigidbody();
  if (!body || at.y <= top + 2 * kContactOffset || body->Velocity().y > 0) return;
  const Vector3 b = body->Object()->Position();
  const float w = player.HalfWidth();
  const Bounds stored(m_boundsCenter, m_boundsExtents * 2);
  const auto inside = [&](Vector3 p) {
    return p.x >= stored.Min().x && p.x <= stored.Max().x && p.y >= stored.Min().y && p.y <= stored.Max().y &&
           p.z >= stored.Min().z && p.z <= stored.Max().z;
  };
  // Probes just under the top at the character's left and right edges, so standing half over the
  // rim still counts. For a cap spanning x 1 to 3 and a half width of 0.5, a character at 0.6 hits
  // with its right probe at 1.1, while one at 0.4 misses.
  if (inside({b.x - w, top - kContactOffset, b.z}) || inside({b.x + w, top - kContactOffset, b.z}))
    m_col->SetEnabled(true);
}

void MushroomPlatform::OnPlayerOnTop(PinselController& player) {
  AbsPlatform::OnPlayerOnTop(player);
  PlayLanding();
}

void MushroomPlatform::OnPlayerStay(PinselController&) {
  if (!m_game || !wear.Stay(Time::Delta(), m_game->firstJump(), m_game->isGameLogicPaused())) return;
  // Hiding the cap leaves present unchanged, so Reset can bring it back.
  if (wear.Gone()) {
    Object()->SetActive(false);
    if (targetRenderer) targetRenderer->SetEnabled(false);
  } else if (targetRenderer) {
    targetRenderer->Object()->SetLocalScale(m_originalScale * wear.Scale());
  }
  if (m_game) m_game->PlaySound("mushroom_break_twig_snap");
}

// Tree

void TreePlatform::Describe(Type<TreePlatform>& type) {
  type.Field("mushroomRenderers", &TreePlatform::m_mushroomRenderers).Field("mushrooms", &TreePlatform::m_mushrooms);
}

void TreePlatform::OnCreate() {
  AbsPlatform::OnCreate();
  // Undoes the base setting: the trunk must let the character pass through, and serves only to
  // pass stay calls on to the caps.
  if (m_col) m_col->SetTrigger(true);
}

void TreePlatform::Initialize(GameController& game) {
  AbsPlatform::Initialize(game);
  const size_t n = std::min(m_mushroomRenderers.size(), m_mushrooms.size());
  const float a = n > 0 && m_mushroomRenderers[0] && m_mushroomRenderers[0]->Object()->Parent()
                      ? m_mushroomRenderers[0]->Object()->Parent()->LocalPosition().y
                      : 0;
  const std::vector<CapPlace> places = TreeLayout(static_cast<int>(n), a, game.chance());
  for (size_t i = 0; i < n; ++i) {
    const Weak<MushroomPlatform>& cap = m_mushrooms[i];
    const Weak<SpriteRenderer>& look = m_mushroomRenderers[i];
    if (!cap || !look) continue;
    // Set before the cap's Initialize, which reads the renderer's scale and measures it. The
    // layout's present value comes after, because Initialize sets present to true.
    cap->targetRenderer = look;
    cap->Initialize(game);
    cap->present = places[i].enabled;
    look->SetEnabled(places[i].enabled);
    if (!places[i].enabled) continue;
    const Weak<SceneObject> holder = look->Object()->Parent();
    holder->SetLocalEulerAngles({0, places[i].angle, 0});
    Vector3 at = holder->LocalPosition();
    at.y = places[i].y;
    holder->SetLocalPosition(at);
  }
  // Rebuilds the caps' colliders now that their holders stand at the final heights and angles, and
  // hides those the layout left out.
  Reset();
}

void TreePlatform::Reset() {
  for (const Weak<MushroomPlatform>& cap : m_mushrooms)
    if (cap) cap->Reset();
}

void TreePlatform::OnPlayerStay(PinselController& player) {
  for (const Weak<MushroomPlatform>& cap : m_mushrooms)
    if (cap) cap->CheckCollider(player);
}

}  // namespace pelluna::PinselAdventure
