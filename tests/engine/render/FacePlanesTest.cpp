#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/MeshData.h"

namespace pelluna {
namespace {

/// Every triangle faces along its face's normal, and every corner lies inside every face's plane.
void ExpectClosedConvex(const MeshData& mesh, const std::vector<Vector3>& normals, float distance) {
  mesh.Validate();
  const std::vector<uint32_t> triangles = mesh.Triangles();
  for (size_t t = 0; t < triangles.size(); t += 3) {
    const Vector3 a = mesh.positions[triangles[t]], b = mesh.positions[triangles[t + 1]],
                  c = mesh.positions[triangles[t + 2]];
    const Vector3 n = mesh.normals[triangles[t]];
    EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), n), 0) << t;
    EXPECT_NEAR(Vector3::Dot(a, n), distance, 1e-4f);
  }
  for (const Vector3 p : mesh.positions)
    for (const Vector3 n : normals) EXPECT_LE(Vector3::Dot(p, n.Normalized()), distance + 1e-4f);
}

TEST(FacePlanesTest, SixFacesMakeACube) {
  const std::vector<Vector3> normals{{0, 0, 1}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
  const MeshData cube = MeshData::FromFacePlanes(normals, 0.5f);
  EXPECT_EQ(cube.positions.size(), 24u);
  EXPECT_EQ(cube.Triangles().size(), 36u);
  const Bounds bounds = cube.ComputeBounds();
  EXPECT_EQ(bounds.Min(), Vector3(-0.5f, -0.5f, -0.5f));
  EXPECT_EQ(bounds.Max(), Vector3(0.5f, 0.5f, 0.5f));
  ExpectClosedConvex(cube, normals, 0.5f);
}

TEST(FacePlanesTest, TenFacesAroundTwoPolesMakeKites) {
  // Five faces tilted up, five tilted down and turned half a step: each face is a four-cornered kite.
  std::vector<Vector3> normals;
  const float tilt = 0.83f;
  for (int k = 0; k < 10; ++k) {
    const float turn = (72.0f * (k / 2) + (k % 2 ? 36.0f : 0)) * 3.14159265f / 180;
    normals.push_back(Vector3{std::cos(turn) * std::sin(tilt), k % 2 ? -std::cos(tilt) : std::cos(tilt),
                              std::sin(turn) * std::sin(tilt)}
                          .Normalized());
  }
  normals.push_back({});  // a missing face is left out
  const MeshData die = MeshData::FromFacePlanes(normals, 0.4f);
  EXPECT_EQ(die.positions.size(), 40u);
  EXPECT_EQ(die.Triangles().size(), 60u);
  ExpectClosedConvex(die, normals, 0.4f);
}

TEST(FacePlanesTest, AFaceCutsACornerAndRepeatedOrTooFewFacesAddNothing) {
  std::vector<Vector3> normals{{0, 0, 1}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
  normals.push_back(Vector3{1, 1, 1}.Normalized());
  normals.push_back({0, 0, 1});
  const MeshData mesh = MeshData::FromFacePlanes(normals, 0.5f);
  // Three squares, three pentagons and the triangle of the cut.
  EXPECT_EQ(mesh.positions.size(), 3 * 4 + 3 * 5 + 3u);
  EXPECT_EQ(mesh.Triangles().size(), (3 * 2 + 3 * 3 + 1) * 3u);
  ExpectClosedConvex(mesh, normals, 0.5f);
  EXPECT_EQ(MeshData::FromFacePlanes(std::vector<Vector3>{{0, 0, 1}, {0, 1, 0}}, 1).positions.size(), 0u);
}

}  // namespace
}  // namespace pelluna
