#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/math/Bounds.h"
#include "core/math/Color.h"
#include "core/math/Matrix4.h"

namespace pelluna {

/// The bones that move a vertex. Weights add up to 1; with all of them 0 the vertex stays with its object.
struct BoneWeights {
  std::array<uint8_t, 4> bones{};
  std::array<float, 4> weights{};
};

/// A joint of a mesh's skeleton, at rest.
struct MeshBone {
  std::string name;
  /// An earlier bone, or -1.
  int parent = -1;
  Vector3 position{};
  Quaternion rotation{};
  Vector3 scale = Vector3::One();
  /// From the mesh's space to the bone's.
  Matrix4 bindPose{};
};

/// A change of shape, as it is at weight 100.
struct BlendShape {
  struct Offset {
    uint32_t vertex;
    Vector3 position;
    Vector3 normal;
  };

  std::string name;
  std::vector<Offset> offsets{};
};

struct MeshData;

/// A mesh to combine with others, and what takes it into the combined mesh's space.
struct MeshPart {
  const MeshData* mesh = nullptr;
  Matrix4 transform{};
};

/// Triangles in memory, clockwise when seen from the front. Each list of vertex values is empty or as long as
/// `positions`.
struct MeshData {
  static constexpr size_t kMaxBones = 64;

  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<Color32> colors;
  std::vector<BoneWeights> skin;
  /// One list of triangles, three indices each, for each material.
  std::vector<std::vector<uint32_t>> submeshes;
  std::vector<MeshBone> bones;
  std::vector<BlendShape> blendShapes;

  /// Throws FormatError for an index that leads nowhere or lists that do not match.
  void Validate() const;
  Bounds ComputeBounds() const;
  /// Smooth across shared vertices.
  void ComputeNormals();
  /// Keeps the faces turned outwards also when the matrix mirrors.
  void Transform(const Matrix4& matrix);
  /// Adds the other's vertices, triangles and blend shapes. Its first submesh joins `firstSubmesh`.
  void Append(const MeshData& other, size_t firstSubmesh = 0);
  /// The parts' vertices and triangles in one mesh, in one submesh or each submesh of each part in its own.
  static MeshData Combine(std::span<const MeshPart> parts, bool mergeSubmeshes = true);
  /// The convex solid whose faces face along `normals`, each `distance` from the middle: a die from the directions
  /// of its faces. Each face is flat, with vertices of its own; the corners where faces meet at a point are shared
  /// by position only. Faces that the others cut away leave nothing.
  static MeshData FromFacePlanes(std::span<const Vector3> normals, float distance);
  /// Takes each vertex in turn and moves every later one that lies nearer to it than `distance` onto it, exactly as
  /// comparing every pair would, but looking only among neighbours. Gives the number of vertices that moved.
  size_t Weld(float distance);
  /// All submeshes in one list.
  std::vector<uint32_t> Triangles() const;
  /// -1 when there is none of that name.
  int BoneIndex(std::string_view name) const;
  int BlendShapeIndex(std::string_view name) const;
};

}  // namespace pelluna
