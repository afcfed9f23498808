/*
 * Steps every registered walker once per update, and works out how one of them has to yield to the
 * rest. For a moving walker, Dodge feeds those nearby and the loose blocks to Detour's velocity
 * sampling; for a standing one, PushOn adds up overlaps into a shift. Both ask GivesWayTo which
 * walkers count, and both leave walkers without avoidance alone. The avoidance query is one shared
 * scratch object that Dodge refills, so calls to it cannot overlap.
 */
#include "engine/navigation/internal/Crowd.h"

#include "engine/scene/World.h"

namespace pelluna::navigation {
namespace {

constexpr int kMostNeighbours = 8;
/// Beyond touching.
constexpr float kLookAhead = 2;
/// A walker always keeps this part of its speed towards its goal, so that nobody can hold it up for good.
constexpr float kLeastProgress = 0.25f;
/// The part of an overlap that is undone in a second, were it to stay as large.
constexpr float kPushRate = 10;

const bool kAdvances = World::AddSystem(Phase::Update, "navigation", [] { Crowd::Get().Advance(Time::Delta()); });

bool GivesWayTo(const Walker& walker, const Walker& other) {
  // Equal priorities yield to each other: a walker of 50 minds those of 50 and 10, but not one of
  // 60. The height test leaves out walkers on another floor.
  return &other != &walker && other.IsOnMesh() && other.agent.avoidancePriority <= walker.agent.avoidancePriority &&
         std::abs(other.Position().y - walker.Position().y) < Navigation::kAgentHeight;
}

dtObstacleAvoidanceParams ParamsFor(AvoidanceQuality quality) {
  const auto level = static_cast<unsigned char>(quality);
  return {.velBias = 0.5f,
          .weightDesVel = 2,
          .weightCurVel = 0.75f,
          .weightSide = 0.75f,
          .weightToi = 2.5f,
          .horizTime = 2.5f,
          .adaptiveDivs = 7,
          .adaptiveRings = 2,
          .adaptiveDepth = level};
}

}  // namespace

Crowd& Crowd::Get() {
  // Never freed: agents that static destructors release still leave it.
  static Crowd& crowd = *new Crowd;
  return crowd;
}

Crowd::Crowd() { avoidance.init(kMostNeighbours, 1); }

void Crowd::Advance(float seconds) {
  for (Walker* walker : walkers) walker->Advance(seconds);
}

std::optional<Vector3> Crowd::Dodge(const Walker& walker, Vector3 wanted, float distanceLeft) {
  const NavAgent& agent = walker.agent;
  if (agent.avoidance == AvoidanceQuality::None || wanted == Vector3() || distanceLeft < 2 * agent.radius) return {};
  const Vector3 position = walker.Position();
  avoidance.reset();
  const auto consider = [&](Vector3 center, float radius, Vector3 velocity) {
    const Vector3 offset = (center - position).WithY(0);
    // Capping the range at the distance left leaves out whoever stands beyond the goal.
    const bool near = offset.Magnitude() < std::min(agent.radius + radius + kLookAhead, distanceLeft);
    if (near && Vector3::Dot(offset, wanted) > 0) avoidance.addCircle(&center.x, radius, &velocity.x, &velocity.x);
  };
  for (const Walker* other : walkers) {
    if (GivesWayTo(walker, *other)) consider(other->Position(), other->agent.radius, other->velocity);
  }
  for (const Block& block : NavMesh::Get().LooseBlocks()) consider(block.center, block.Radius(), {});
  if (avoidance.getObstacleCircleCount() == 0) return {};

  const float speed = wanted.Magnitude();
  const dtObstacleAvoidanceParams params = ParamsFor(agent.avoidance);
  Vector3 chosen;
  avoidance.sampleVelocityAdaptive(&position.x, agent.radius, speed, &walker.velocity.x, &wanted.x, &chosen.x, &params);
  const float progress = Vector3::Dot(chosen, wanted) / (speed * speed);
  // With wanted (4, 0, 0) and chosen (0, 0, 3), progress is 0 and a quarter of wanted is added:
  // (1, 0, 3).
  return progress < kLeastProgress ? chosen + wanted * (kLeastProgress - progress) : chosen;
}

Vector3 Crowd::PushOn(const Walker& walker, float seconds) const {
  if (walker.agent.avoidance == AvoidanceQuality::None) return {};
  Vector3 push;
  for (const Walker* other : walkers) {
    if (!GivesWayTo(walker, *other)) continue;
    const Vector3 away = (walker.Position() - other->Position()).WithY(0);
    const float overlap = walker.agent.radius + other->agent.radius - away.Magnitude();
    if (overlap > 0.01f) push += (away.Normalized() == Vector3() ? Vector3::Right() : away.Normalized()) * overlap;
  }
  // The clamp keeps a long frame from overshooting: at 0.02 s a fifth of the sum is undone, from
  // 0.1 s on all of it.
  return push * Math::Clamp01(kPushRate * seconds);
}

}  // namespace pelluna::navigation
