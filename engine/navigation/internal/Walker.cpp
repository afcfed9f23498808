#include "engine/navigation/internal/Walker.h"

#include <algorithm>

#include "engine/navigation/internal/Crowd.h"

namespace pelluna::navigation {
namespace {

/// A corner this near has been reached.
constexpr float kReached = 1e-3f;
constexpr int kMostCornersAFrame = 8;
/// How far ahead the path is straightened.
constexpr float kSight = 30;
/// How far inside its polygon a step is taken that would end on the rim of a carved hole.
constexpr float kStepInwards = 0.01f;

}  // namespace

Walker::Walker(NavAgent& agent) : agent(agent) {
  corridor.init(NavMesh::kLongestRoute + 1);
  corridor.reset(0, &objectPosition.x);
  Crowd::Get().Add(*this);
}

Walker::~Walker() { Crowd::Get().Remove(*this); }

Vector3 Walker::ObjectBase() const { return agent.Object()->Position() + Vector3::Down() * agent.baseOffset; }

Vector3 Walker::Position() const {
  const float* at = corridor.getPos();
  return onMesh && !link ? Vector3(at[0], at[1], at[2]) : ObjectBase();
}

void Walker::Synchronize() {
  const int revision = NavMesh::Current().Revision();
  if (link) return;
  const Vector3 position = agent.Object()->Position();
  if (position != objectPosition) {
    Place(ObjectBase());
  } else if (revision != meshRevision) {
    Place(Position());
  }
}

void Walker::Place(Vector3 point) {
  const NavMesh& mesh = NavMesh::Current();
  meshRevision = mesh.Revision();
  objectPosition = agent.Object()->Position();
  const std::optional<Spot> spot = mesh.Nearest(point, NavMesh::kStartReach);
  onMesh = spot.has_value();
  corners.clear();
  if (!spot) return;
  corridor.reset(spot->polygon, &spot->point.x);
  if (goal) Plan();
}

void Walker::Plan() {
  const NavMesh& mesh = NavMesh::Get();
  const std::optional<Spot> target = mesh.Nearest(*goal, NavMesh::kGoalReach);
  const Route route = target ? mesh.FindRoute({corridor.getFirstPoly(), Position()}, *target) : Route();
  status = route.status;
  if (route.polygons.empty()) return ResetPath();
  destination = NavMesh::Get().OnGround(*target);
  corridor.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
  FindCorners();
}

void Walker::FindCorners() {
  const float* end = corridor.getTarget();
  corners = NavMesh::Get().CornersOf(Position(), {end[0], end[1], end[2]},
                                     std::span(corridor.getPath(), corridor.getPathCount()));
  const auto isAhead = [&](const Corner& corner) {
    return corner.link || (corner.point - Position()).XZ().Magnitude() > kReached;
  };
  corners.erase(corners.begin(), std::find_if(corners.begin(), corners.end(), isAhead));
  KeepTheLinkUnderfoot();
  if (corners.empty()) ResetPath();
}

// Standing just where a link begins, on ground that the link does not start from, as where a room's floor meets the
// yard in a doorway, the straight path begins at the link's far end and drops the link: the walker would step along
// the mesh, find the link behind it, step back, and so on for ever. It takes the link from where it stands.
void Walker::KeepTheLinkUnderfoot() {
  const dtNavMesh* mesh = NavMesh::Get().query.getAttachedNavMesh();
  const dtPolyRef* path = corridor.getPath();
  for (int at = 0; at < corridor.getPathCount(); ++at) {
    const dtOffMeshConnection* link = mesh->getOffMeshConnectionByRef(path[at]);
    if (!link) continue;
    if (std::any_of(corners.begin(), corners.end(), [&](const Corner& corner) { return corner.link == path[at]; }))
      return;
    const Vector3 start(link->pos[0], link->pos[1], link->pos[2]);
    const Vector3 end(link->pos[3], link->pos[4], link->pos[5]);
    const Vector3 from = (end - Position()).XZ().Magnitude() < (start - Position()).XZ().Magnitude() ? end : start;
    // The corner is where it stands: a link's end may lie off the walkable ground, where no step would reach it.
    if ((from - Position()).XZ().Magnitude() <= link->rad) corners.insert(corners.begin(), {Position(), path[at]});
    return;
  }
}

bool Walker::SetDestination(Vector3 point) {
  const std::optional<Spot> target = IsOnMesh() ? NavMesh::Get().Nearest(point, NavMesh::kGoalReach) : std::nullopt;
  if (!target) return false;
  goal = point;
  destination = NavMesh::Get().OnGround(*target);
  if (link) {
    corners = {{target->point}};
  } else {
    Plan();
  }
  return true;
}

void Walker::ResetPath() {
  goal.reset();
  corners.clear();
  pace = 0;
}

bool Walker::Warp(Vector3 point) {
  if (!NavMesh::Get().Nearest(point, NavMesh::kStartReach)) return false;
  ResetPath();
  link.reset();
  destination.reset();
  Place(point);
  PutObjectOnGround();
  return true;
}

float Walker::RemainingDistance() const {
  if (!HasPath()) return 0;
  Vector3 from = link ? link->end : Position();
  float distance = Vector3::Distance(Position(), from);
  for (const Corner& corner : corners) distance += Vector3::Distance(std::exchange(from, corner.point), corner.point);
  return std::max(distance, kReached);
}

void Walker::Advance(float seconds) {
  Synchronize();
  if (!IsOnMesh() || seconds <= 0) {
    velocity = {};
    return;
  }
  const Vector3 before = Position();
  if (link) {
    if (agent.autoCrossLinks && !agent.isStopped) CrossLink(seconds);
  } else if (goal && !agent.isStopped) {
    Walk(seconds);
  } else {
    pace = 0;
    const Vector3 push = Crowd::Get().PushOn(*this, seconds);
    if (push != Vector3()) MoveTo(before + push);
    if (push != Vector3() && goal) FindCorners();
  }
  if (onMesh && !link) PutObjectOnGround();
  velocity = (Position() - before) / seconds;
  if (goal) Turn(seconds);
}

void Walker::Walk(float seconds) {
  const float left = RemainingDistance() - agent.stoppingDistance;
  if (left <= 0) {
    pace = 0;
    return;
  }
  pace = Math::MoveTowards(pace, std::max(agent.speed, 0.0f), agent.acceleration * seconds);
  if (agent.autoBraking) pace = std::min(pace, std::sqrt(2 * agent.acceleration * left));

  const Corner next = corners.front();
  const Vector3 wanted = (next.point - Position()).WithY(0).Normalized() * pace;
  const std::optional<Vector3> dodge =
      Crowd::Get().Dodge(*this, wanted, next.link ? Vector3::Distance(Position(), next.point) : left);
  if (dodge) {
    MoveTo(Position() + *dodge * seconds);
    FindCorners();
  } else {
    FollowPath(std::min(pace * seconds, left + kReached));
  }
  if (corners.size() > 1 && !link && !corners[0].link) {
    NavMesh& mesh = NavMesh::Get();
    corridor.optimizePathVisibility(&corners[1].point.x, kSight, &mesh.query, &mesh.straight);
    FindCorners();
  }
}

void Walker::FollowPath(float distance) {
  for (int count = 0; count < kMostCornersAFrame && goal && !link && distance > 0; ++count) {
    const Corner corner = corners.front();
    const float gap = Vector3::Distance(Position(), corner.point);
    const float wayBefore = RemainingDistance();
    MoveTo(Vector3::MoveTowards(Position(), corner.point, distance));
    distance -= gap;
    if (distance >= 0 && corner.link) return EnterLink(corner);
    FindCorners();
    // A step from a polygon's corner exactly along its edge can leave a corridor that leads back round that corner.
    if (goal && RemainingDistance() > wayBefore + kReached) Plan();
  }
}

void Walker::EnterLink(const Corner& corner) {
  PutObjectOnGround();
  LinkCrossing crossing;
  dtPolyRef polygons[2];
  if (!corridor.moveOverOffmeshConnection(corner.link, polygons, &crossing.start.x, &crossing.end.x,
                                          &NavMesh::Get().query)) {
    // The corridor does not come to the link from the ground that it starts from: the walker crosses from where it
    // stands to the far end, and plans again from there.
    const dtOffMeshConnection* taken =
        NavMesh::Get().query.getAttachedNavMesh()->getOffMeshConnectionByRef(corner.link);
    if (!taken) return Place(Position());
    const Vector3 start(taken->pos[0], taken->pos[1], taken->pos[2]);
    const Vector3 end(taken->pos[3], taken->pos[4], taken->pos[5]);
    const bool fromEnd = Vector3::Distance(Position(), end) < Vector3::Distance(Position(), start);
    // Only from beside its near end: a walker elsewhere plans again rather than cross straight over whatever lies
    // between.
    if (((fromEnd ? end : start) - Position()).XZ().Magnitude() > taken->rad) return Place(Position());
    crossing = {Position(), fromEnd ? start : end};
  }
  link = crossing;
  corners.erase(corners.begin());
}

void Walker::CrossLink(float seconds) {
  PutObjectAt(Vector3::MoveTowards(Position(), link->end, agent.speed * seconds));
  if (Vector3::Distance(Position(), link->end) < kReached) CompleteLink();
}

void Walker::CompleteLink() {
  if (!link) return;
  const Vector3 end = std::exchange(link, {})->end;
  PutObjectAt(end);
  Place(end);
}

void Walker::MoveTo(Vector3 point) {
  NavMesh& mesh = NavMesh::Get();
  // A step onto dearer ground is taken only where the way leads onto it next. One along its edge would otherwise slip
  // onto it, and the way from there would lead back round the corner that it has just passed.
  const std::span ahead(corridor.getPath(), std::min(corridor.getPathCount(), 2));
  const bool intoDear = std::ranges::any_of(ahead, [&](dtPolyRef polygon) { return mesh.IsDear(polygon); });
  const dtQueryFilter& costs = intoDear ? mesh.filter : mesh.straight;
  const Vector3 from = Position();
  corridor.movePosition(&point.x, &mesh.query, &costs);
  // A step that ends on the rim of a hole that an obstacle carves, where that rim runs along the border of a tile,
  // finds no polygon that holds its end, nor a wall to slide along, since the polygon beyond the border shares that
  // edge with those beside the hole: the walker would stay where it stands for good. It steps just inside that polygon
  // instead.
  if (Position() != from || Vector3::Distance(from, point) <= kReached) return;
  if (const std::optional<Spot> under = mesh.Nearest(point, kStepInwards)) {
    const Vector3 inside = mesh.Inwards(*under, kStepInwards);
    corridor.movePosition(&inside.x, &mesh.query, &costs);
  }
}

void Walker::PutObjectOnGround() { PutObjectAt(NavMesh::Get().OnGround({corridor.getFirstPoly(), Position()})); }

void Walker::PutObjectAt(Vector3 base) {
  SceneObject& object = *agent.Object();
  const Vector3 position = base + Vector3::Up() * agent.baseOffset;
  if (position != object.Position()) object.SetPosition(position);
  objectPosition = object.Position();
}

void Walker::Turn(float seconds) {
  const Vector3 heading = velocity.WithY(0).Normalized();
  if (!agent.updateRotation || heading == Vector3()) return;
  SceneObject& object = *agent.Object();
  object.SetRotation(
      Quaternion::RotateTowards(object.Rotation(), Quaternion::LookRotation(heading), agent.angularSpeed * seconds));
}

}  // namespace pelluna::navigation
