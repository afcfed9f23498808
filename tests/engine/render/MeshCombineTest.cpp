/*
 * Checks welding and combining of meshes. Welding is held against hand-written cases and then
 * against a plain all-pairs reference on random points, where both the positions and the count of
 * moves must agree. Combining is checked through vertex and index counts, placed positions and the
 * facing of triangles, and its last case feeds a combined mesh into the weld.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/math/Random.h"
#include "engine/render/MeshData.h"
#include "engine/render/modelling/Primitives.h"

namespace pelluna {
namespace {

// Compares bytes, not values, so a NaN matches its own copy, while 0 and -0 differ.
bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }

/// The welding rule in its plainest form, over every pair. Gives the number of vertices that moved.
size_t WeldEveryPair(std::vector<Vector3>& points, float distance) {
  const std::vector<Vector3> before = points;
  for (size_t i = 0; i < points.size(); ++i) {
    for (size_t j = i + 1; j < points.size(); ++j) {
      // Both points are read as they stand now, so an earlier move counts. With x at 0, 0.125 and
      // 0.25 and distance 0.2, the second goes to 0 and the third, now 0.25 away, stays. A NaN
      // distance fails the comparison, so nothing moves.
      if (Vector3::Distance(points[i], points[j]) < distance) points[j] = points[i];
    }
  }
  size_t moved = 0;
  // Comparing with the starting points counts a vertex once, and leaves out an exact duplicate,
  // whose bits do not change.
  for (size_t i = 0; i < points.size(); ++i) moved += !SameBits(points[i], before[i]);
  return moved;
}

std::vector<Vector3> Welded(std::vector<Vector3> points, float distance = 0.2f) {
  MeshData mesh;
  mesh.positions = std::move(points);
  mesh.Weld(distance);
  return mesh.positions;
}

TEST(MeshWeld, MovesLaterVerticesOntoEarlierOnesOnlyWhenNearerThanTheDistance) {
  const float kNan = NAN;
  const struct {
    const char* what;
    std::vector<Vector3> points;
    std::vector<Vector3> welded;
  } cases[] = {
      {"a chain does not collapse", {{0, 0, 0}, {0.125f, 0, 0}, {0.25f, 0, 0}}, {{0, 0, 0}, {0, 0, 0}, {0.25f, 0, 0}}},
      {"the earlier vertex stays",
       {{0.25f, 0, 0}, {0.125f, 0, 0}, {0, 0, 0}},
       {{0.25f, 0, 0}, {0.25f, 0, 0}, {0, 0, 0}}},
      {"a moved vertex takes no others with it",
       {{0, 0, 0}, {0, 0.125f, 0}, {0, 0.25f, 0}, {0, 0.3125f, 0}},
       {{0, 0, 0}, {0, 0, 0}, {0, 0.25f, 0}, {0, 0.25f, 0}}},
      {"the distance itself is too far", {{0, 0, 0}, {0, 0, 0.2f}}, {{0, 0, 0}, {0, 0, 0.2f}}},
      {"across cells and axes",
       {{0.39f, 0.39f, 0.39f}, {0.41f, 0.41f, 0.41f}, {-0.01f, 0, 0}, {0.01f, 0, 0}},
       {{0.39f, 0.39f, 0.39f}, {0.39f, 0.39f, 0.39f}, {-0.01f, 0, 0}, {-0.01f, 0, 0}}},
      {"no number welds to nothing", {{kNan, 0, 0}, {kNan, 0, 0}, {0, 0, 0}}, {{kNan, 0, 0}, {kNan, 0, 0}, {0, 0, 0}}},
  };
  for (const auto& [what, points, expected] : cases) {
    const std::vector<Vector3> got = Welded(points);
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_TRUE(SameBits(got[i], expected[i]))
          << what << ", vertex " << i << ": " << got[i].x << ", " << got[i].y << ", " << got[i].z;
    }
  }
}

TEST(MeshWeld, GivesExactlyWhatComparingEveryPairGives) {
  Random random(7);
  // The small spread crowds the points within a few weld distances; the large one leaves mostly
  // the near copies to weld.
  for (const float spread : {0.5f, 3.0f, 40.0f}) {
    std::vector<Vector3> points;
    for (int i = 0; i < 1500; ++i) {
      // Some vertices repeat an earlier one, as the corners of neighbouring tiles do.
      if (i > 0 && random.Value() < 0.3f) {
        // The nudge is at most about 0.14 long, under the weld distance of 0.2.
        points.push_back(points[random.Range(0, i)] + Vector3(random.Value(), random.Value(), 0) * 0.1f);
      } else {
        points.push_back(Vector3(random.Value(), random.Value(), random.Value()) * spread);
      }
    }
    MeshData mesh;
    mesh.positions = points;
    const size_t moves = mesh.Weld(0.2f);
    // The reference welds points in place, so the mesh must have taken its copy before this, and
    // the loop below compares two welded results.
    EXPECT_EQ(moves, WeldEveryPair(points, 0.2f)) << spread;
    ASSERT_EQ(mesh.positions.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i)
      ASSERT_TRUE(SameBits(mesh.positions[i], points[i])) << spread << ", " << i;
  }
}

TEST(MeshCombine, PlacesEachPartByItsMatrixInOneSubmeshOrInItsOwn) {
  const MeshData quad = modelling::Quad({1, 1});
  MeshData twoParts = quad;
  // The second quad goes into submesh 1, so this part brings two submeshes.
  twoParts.Append(quad, 1);
  const Matrix4 moved = Matrix4::Translate({10, 0, 0}), mirrored = Matrix4::Scale({-1, 1, 1});
  // The part with a null mesh adds nothing: three quads give 12 vertices and 18 indices.
  const MeshPart parts[] = {{&quad, moved}, {&twoParts, mirrored}, {nullptr, {}}};

  const MeshData merged = MeshData::Combine(parts);
  ASSERT_EQ(merged.positions.size(), 12u);
  ASSERT_EQ(merged.submeshes.size(), 1u);
  EXPECT_EQ(merged.submeshes[0].size(), 18u);
  EXPECT_EQ(merged.positions[0], quad.positions[0] + Vector3(10, 0, 0));
  // Vertex 5 is corner 1 of the second quad, after the four vertices of the first.
  EXPECT_EQ(merged.positions[5], Vector3(-quad.positions[1].x, quad.positions[1].y, 0));
  // The mirrored part still faces the way that it did.
  const auto faceOf = [&](size_t first) {
    const std::vector<uint32_t>& indices = merged.submeshes[0];
    const Vector3 a = merged.positions[indices[first]];
    return Vector3::Cross(merged.positions[indices[first + 1]] - a, merged.positions[indices[first + 2]] - a);
  };
  // Mirroring one axis reverses the winding, so the cross product at index 6 would point to +z if
  // the corner order were not swapped.
  EXPECT_LT(faceOf(0).z, 0);
  EXPECT_LT(faceOf(6).z, 0);
  EXPECT_EQ(MeshData::Combine(parts, false).submeshes.size(), 3u);

  // A copy a little to the side welds onto the first; one exactly on it has nowhere to move.
  const MeshPart pair[] = {{&quad, {}}, {&quad, Matrix4::Translate({0.05f, 0, 0})}, {&quad, {}}};
  MeshData welded = MeshData::Combine(pair);
  // Only the second quad's four corners move, each by 0.05. The third quad already has the first
  // one's bits, so it adds no moves.
  EXPECT_EQ(welded.Weld(0.2f), 4u);
  EXPECT_EQ(welded.positions[5], quad.positions[1]);
}

}  // namespace
}  // namespace pelluna
