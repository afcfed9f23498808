/*
 * Runs what the character meets on its way: points to collect, flowers and bees that throw it, and
 * the pool that sends the bees out. Touches arrive in OnPlayerEnter, where KnockBack decides
 * whether a hit counts. BeeController makes its bees once in Initialize and sends out an idle one
 * when its spawner says so. A bee's active flag is the pool's record of who is free: Fly sets it,
 * while Reset and the end of the flight clear it.
 */
#include "minigames/adventure/Obstacles.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "minigames/adventure/GameController.h"
#include "minigames/adventure/LevelBuilder.h"
#include "minigames/adventure/PinselController.h"
#include "minigames/adventure/Weather.h"

namespace pelluna::PinselAdventure {

PELLUNA_COMPONENT(AbsObstacle);
PELLUNA_COMPONENT(ScoreObstacle);
PELLUNA_COMPONENT(CollectableScoreObstacle);
PELLUNA_COMPONENT(FlowerObstacle);
PELLUNA_COMPONENT(BeeObstacle);
PELLUNA_COMPONENT(BeeController);

void AbsObstacle::Describe(Type<AbsObstacle>&) {}

void AbsObstacle::OnCreate() {
  AbsGameColliders::OnCreate();
  if (m_col) m_col->SetTrigger(true);
}

void ScoreObstacle::Describe(Type<ScoreObstacle>& type) { type.Field("score", &ScoreObstacle::m_score); }

void ScoreObstacle::OnPlayerEnter(PinselController&) {
  if (!m_game || !m_col || !m_col->IsEnabled()) return;
  // Makes the points count once, since the check above turns away a touch while the collider is
  // off. The Reset inherited from AbsObstacle is empty and doesn't bring them back.
  m_col->SetEnabled(false);
  Object()->SetActive(false);
  m_game->AddScore(m_score);
  m_game->PlaySound("bonus_points_icon_hits");
}

void CollectableScoreObstacle::Describe(Type<CollectableScoreObstacle>&) {}

namespace {
void Throw(PinselController& player, const KnockBack& knock, bool right) {
  const Weak<RigidBody> body = player.rigidbody();
  if (!body || body->IsKinematic()) return;
  // Clears the old speed first, so that the throw is the same however fast the character came in.
  body->SetVelocity({});
  body->AddForce(knock.Impulse(right), ForceKind::Impulse);
}
}  // namespace

void FlowerObstacle::Describe(Type<FlowerObstacle>&) {}

void FlowerObstacle::OnPlayerEnter(PinselController& player) {
  if (!knock.Hit(Time::SinceSceneLoad())) return;
  // Goes by where the jump began, not by where the character is now: from x 3 to a flower at x 5
  // the test is false, and the throw goes back to the left.
  Throw(player, knock, player.jumpOriginX() > Object()->Position().x);
  if (m_game) m_game->PlaySound("sound_hit_flower");
}

void BeeObstacle::Describe(Type<BeeObstacle>& type) { type.Field("speed", &BeeObstacle::m_speed); }

void BeeObstacle::Initialize(GameController& game) {
  AbsObstacle::Initialize(game);
  // Leaves the new bee inactive, which is what GetBee looks for.
  Reset();
}

void BeeObstacle::Reset() {
  knock.touchTime = -1;
  flight.lifeTime = 10;
  flight.speed = m_speed;
  Object()->SetActive(false);
}

void BeeObstacle::Fly() {
  knock.touchTime = -1;
  flight.lifeTime = 10;
  flight.speed = m_speed;
  Object()->SetActive(true);
}

void BeeObstacle::Update() {
  const Weak<WindController> wind = m_game ? m_game->wind() : nullptr;
  const float dx = flight.Step(Time::Delta(), wind ? wind->normalizedSpeed() : 0);
  Object()->Translate({dx, 0, 0});
  if (!flight.Alive()) Object()->SetActive(false);
}

void BeeObstacle::OnPlayerEnter(PinselController& player) {
  if (!knock.Hit(Time::SinceSceneLoad())) return;
  const float x = player.rigidbody() ? player.rigidbody()->Object()->Position().x : player.Object()->Position().x;
  Throw(player, knock, x > Object()->Position().x);
  if (m_game) m_game->PlaySound("bee_stun", 0.84f);
}

void BeeController::Describe(Type<BeeController>& type) { type.Field("beePrefab", &BeeController::m_beePrefab); }

void BeeController::Initialize(GameController& game) {
  AbsGameListener::Initialize(game);
  if (!m_beePool.empty() || !m_beePrefab) return;
  m_length = 10;
  for (int i = 0; i < m_length; ++i) {
    const Weak<BeeObstacle> bee = Instantiate(m_beePrefab, Object());
    bee->Object()->SetName("Bee");
    bee->Initialize(game);
    m_beePool.push_back(bee);
  }
  // Hidden only after the copies are made, so that the prefab doesn't hang in the scene as one
  // more bee.
  m_beePrefab->Object()->SetActive(false);
}

void BeeController::Reset() {
  for (const Weak<BeeObstacle>& bee : m_beePool)
    if (bee) bee->Reset();
  if (!m_game) return;
  if (m_game->level() && m_game->level()->hasLevel()) spawner.SetLevel(m_game->level()->curLevelData());
  spawner.Reset(m_game->chance());
}

Weak<BeeObstacle> BeeController::GetBee() {
  for (const Weak<BeeObstacle>& bee : m_beePool)
    if (bee && !bee->Object()->IsActiveSelf()) return bee;
  return nullptr;
}

int BeeController::Flying() const {
  int count = 0;
  for (const Weak<BeeObstacle>& bee : m_beePool) count += bee && bee->Object()->IsActiveSelf();
  return count;
}

void BeeController::Update() {
  if (!m_game || !spawner.Frame(Time::Delta(), m_game->isGameLogicPaused(), m_game->chance())) return;
  const Weak<BeeObstacle> bee = GetBee();
  // With the whole pool in the air this bee is dropped, not kept for later.
  if (!bee) return;
  const Weak<Camera> camera = Camera::Main();
  const float x = (camera ? camera->Object()->Position().x : 0) + 25;
  const float z = m_game->player() ? m_game->player()->Object()->Position().z : 0;
  // The random part only raises the bee: a draw of -0.4 gives a height of 7.4. It takes the
  // player's z so that the two can meet.
  bee->Object()->SetPosition({x, 7 + std::abs(m_game->chance().Signed()), z});
  bee->Fly();
}

}  // namespace pelluna::PinselAdventure
