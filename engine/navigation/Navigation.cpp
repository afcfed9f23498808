/*
 * Answers path and point queries from the shared mesh. A path query snaps both ends to the mesh,
 * finds a route of polygons, and reduces it to corners.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/internal/NavMesh.h"

namespace pelluna {

using namespace navigation;

float NavPath::Length() const {
  float length = 0;
  // Starts at the second corner, so none or one gives 0. Corners (0,0,0), (3,0,0), (3,0,4) give 3
  // + 4 = 7.
  for (size_t at = 1; at < corners.size(); ++at) length += Vector3::Distance(corners[at - 1], corners[at]);
  return length;
}

bool Navigation::HasMesh() { return !NavMesh::Current().IsEmpty(); }

NavPath Navigation::FindPath(Vector3 from, Vector3 to) {
  const NavMesh& mesh = NavMesh::Current();
  const std::optional<Spot> start = mesh.Nearest(from, NavMesh::kStartReach);
  const std::optional<Spot> goal = mesh.Nearest(to, NavMesh::kGoalReach);
  if (!start || !goal) return {};
  const Route route = mesh.FindRoute(*start, *goal);
  NavPath path{route.status};
  // Runs to the route's own end, which for a partial path is not the goal.
  for (const Corner& corner : mesh.CornersOf(start->point, route.end, route.polygons))
    path.corners.push_back(corner.point);
  // The lines below need a first and a last corner.
  if (path.corners.empty()) return {};
  path.corners.front() = mesh.OnGround(*start);
  path.corners.back() = mesh.OnGround({route.polygons.back(), route.end});
  return path;
}

std::optional<Vector3> Navigation::NearestPoint(Vector3 point, float maxDistance) {
  const std::optional<Spot> spot = NavMesh::Current().Nearest(point, maxDistance);
  return spot ? std::optional(NavMesh::Get().OnGround(*spot)) : std::nullopt;
}

}  // namespace pelluna
