/*
 * Works on meshes as plain lists in memory: checks, moves, joins, welds and builds them. The
 * vertex lists run parallel to the positions, and triangles and blend shapes refer to vertices by
 * index, so whatever joins meshes has to shift those indices. Validate does the checking that the
 * other methods do not repeat; ComputeNormals, for one, uses the indices as they come. Combine is
 * built from Triangles, Transform and Append, while FromFacePlanes starts from directions alone
 * and Weld changes nothing but positions.
 */
#include "engine/render/MeshData.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "core/diagnostics/Error.h"

namespace pelluna {
namespace {

/// Appends one list of vertex values to another, where either may be absent.
template <class T>
void AppendValues(std::vector<T>& to, size_t toCount, const std::vector<T>& from, size_t fromCount, T absent) {
  if (to.empty() && from.empty()) return;
  // Fills a list that was absent so far, so that the new values line up with their vertices. Three
  // vertices without colours followed by two with them give three times `absent`, then the two
  // colours. The second resize does the same when `from` is the absent one.
  to.resize(toCount, absent);
  to.insert(to.end(), from.begin(), from.end());
  to.resize(toCount + fromCount, absent);
}

template <class Named>
int IndexByName(const std::vector<Named>& list, std::string_view name) {
  // The first of several items with the same name is found.
  const auto found = std::find_if(list.begin(), list.end(), [&](const Named& item) { return item.name == name; });
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// Vector3::Normalized gives up on the small vectors that fine meshes produce.
Vector3 Direction(Vector3 vector) {
  const float length = vector.Magnitude();
  // A zero length occurs for a vertex that no triangle uses, or where the faces around it cancel
  // out; up stands in for it.
  return length > 0 ? vector / length : Vector3::Up();
}

void Require(bool condition, const char* problem) {
  if (!condition) throw FormatError("The mesh {}", problem);
}

}  // namespace

void MeshData::Validate() const {
  const size_t count = positions.size();
  for (size_t size : {normals.size(), uvs.size(), colors.size(), skin.size()})
    Require(size == 0 || size == count, "has vertex lists of different lengths");
  // One sum tests all three components: a NaN or an infinity carries through it, and opposite
  // infinities add up to NaN.
  for (const Vector3& position : positions)
    Require(std::isfinite(position.x + position.y + position.z), "has a vertex that is not a number");
  for (const std::vector<uint32_t>& indices : submeshes) {
    Require(indices.size() % 3 == 0, "has an unfinished triangle");
    // The test for an empty list comes first, as max_element would then give the end, which must
    // not be read.
    Require(indices.empty() || *std::max_element(indices.begin(), indices.end()) < count,
            "has a triangle with a missing vertex");
  }
  Require(bones.size() <= kMaxBones, "has more than 64 bones");
  // A parent always has the lower index, so there are no cycles and a pass from front to back
  // meets parents before children.
  for (size_t i = 0; i < bones.size(); ++i)
    Require(bones[i].parent >= -1 && bones[i].parent < static_cast<int>(i), "has a bone before its parent");
  for (const BoneWeights& vertex : skin) {
    // Without bones, index 0 is still allowed, since that is what an unused entry holds.
    for (int i = 0; i < 4; ++i)
      Require(vertex.bones[i] < std::max<size_t>(bones.size(), 1), "has a vertex bound to a missing bone");
  }
  for (const BlendShape& shape : blendShapes) {
    for (const BlendShape::Offset& offset : shape.offsets)
      Require(offset.vertex < count, "has a blend shape with a missing vertex");
  }
}

Bounds MeshData::ComputeBounds() const {
  if (positions.empty()) return {};
  Vector3 min = positions.front(), max = min;
  for (const Vector3& position : positions) {
    min = Vector3::Min(min, position);
    max = Vector3::Max(max, position);
  }
  return Bounds::FromMinMax(min, max);
}

void MeshData::ComputeNormals() {
  normals.assign(positions.size(), {});
  for (const std::vector<uint32_t>& indices : submeshes) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vector3 first = positions[indices[i]];
      // Left at its full length, which is twice the triangle's area, so large faces count for more
      // in a shared vertex. A right triangle with sides 2 and 3 adds a vector of length 6.
      const Vector3 face = Vector3::Cross(positions[indices[i + 1]] - first, positions[indices[i + 2]] - first);
      for (size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += face;
    }
  }
  for (Vector3& normal : normals) normal = Direction(normal);
}

void MeshData::Transform(const Matrix4& matrix) {
  // The inverse transpose keeps normals upright on their surface under uneven scale. Stretching x
  // by 2 turns the slope (1, -1, 0) into (2, -1, 0), and its normal (1, 1, 0) into (0.5, 1, 0),
  // which is still perpendicular.
  const Matrix4 forNormals = matrix.Inverse().Transposed();
  for (Vector3& position : positions) position = matrix.MultiplyPoint(position);
  for (Vector3& normal : normals) normal = Direction(forNormals.MultiplyVector(normal));
  for (BlendShape& shape : blendShapes) {
    for (BlendShape::Offset& offset : shape.offsets) {
      // Offsets are differences between places, so the matrix's translation must not be added to
      // them.
      offset.position = matrix.MultiplyVector(offset.position);
      // Only the direction is transformed. The length says how strongly the shape bends the
      // normal, and a scale must not alter that.
      offset.normal = forNormals.MultiplyVector(offset.normal).Normalized() * offset.normal.Magnitude();
    }
  }
  // A negative determinant means the matrix mirrors, which reverses the winding. Exchanging two
  // corners of each triangle turns it back.
  if (matrix.Determinant() >= 0) return;
  for (std::vector<uint32_t>& indices : submeshes) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
  }
}

void MeshData::Append(const MeshData& other, size_t firstSubmesh) {
  // Taken before the positions grow, because every index that comes from the other mesh is shifted
  // by it.
  const auto base = static_cast<uint32_t>(positions.size());
  const size_t added = other.positions.size();
  AppendValues(positions, base, other.positions, added, {});
  AppendValues(normals, base, other.normals, added, Vector3::Up());
  AppendValues(uvs, base, other.uvs, added, {});
  AppendValues(colors, base, other.colors, added, {255, 255, 255, 255});
  // Bones are neither added nor renumbered, so the appended weights refer to this mesh's bones by
  // the same indices.
  AppendValues(skin, base, other.skin, added, {});

  // Grows the list where needed and never shrinks it: with 2 submeshes here, three more from slot
  // 2 on make 5.
  submeshes.resize(std::max(submeshes.size(), firstSubmesh + other.submeshes.size()));
  for (size_t i = 0; i < other.submeshes.size(); ++i) {
    std::vector<uint32_t>& indices = submeshes[firstSubmesh + i];
    for (uint32_t index : other.submeshes[i]) indices.push_back(base + index);
  }
  for (const BlendShape& shape : other.blendShapes) {
    // Shapes of the same name become one, so a single weight moves the vertices of both meshes.
    // The index is looked up again below because the shape may just have been added.
    if (BlendShapeIndex(shape.name) < 0) blendShapes.push_back({shape.name});
    std::vector<BlendShape::Offset>& offsets = blendShapes[BlendShapeIndex(shape.name)].offsets;
    for (const BlendShape::Offset& offset : shape.offsets)
      offsets.push_back({base + offset.vertex, offset.position, offset.normal});
  }
}

MeshData MeshData::Combine(std::span<const MeshPart> parts, bool mergeSubmeshes) {
  MeshData combined;
  for (const MeshPart& part : parts) {
    if (!part.mesh) continue;
    // Works on a copy, which leaves the part's own mesh as it was.
    MeshData placed = *part.mesh;
    // Append does not renumber bones, so weights from several skeletons would mix. The result
    // therefore has no skeleton and keeps the vertices where the data has them.
    placed.bones.clear();
    placed.skin.clear();
    if (mergeSubmeshes) placed.submeshes = {placed.Triangles()};
    placed.Transform(part.transform);
    // Unmerged, each part begins after the submeshes so far: parts with 2 and 3 of them fill slots
    // 0 to 1 and 2 to 4.
    combined.Append(placed, mergeSubmeshes ? 0 : combined.submeshes.size());
  }
  return combined;
}

MeshData MeshData::FromFacePlanes(std::span<const Vector3> normals, float distance) {
  // Unit normals make `distance` a true distance in the equations below. Directions that are
  // nearly zero are skipped, and repeated ones would give the same face twice.
  std::vector<Vector3> planes;
  for (const Vector3 normal : normals)
    if (normal.SqrMagnitude() > 1e-10f &&
        std::none_of(planes.begin(), planes.end(), [&](Vector3 p) { return p == normal.Normalized(); }))
      planes.push_back(normal.Normalized());
  // Rounding errors grow with the solid, so the tolerance does too. At distance 1 it is 0.0001,
  // and both tests below allow ten times that, 0.001.
  const float tolerance = std::max(distance, 1e-3f) * 1e-4f;
  MeshData mesh;
  mesh.submeshes.emplace_back();
  for (size_t i = 0; i < planes.size(); ++i) {
    const Vector3 n = planes[i];
    // The corners of this face: where it meets two others, inside every other.
    std::vector<Vector3> corners;
    for (size_t j = 0; j < planes.size(); ++j) {
      for (size_t k = j + 1; k < planes.size(); ++k) {
        if (j == i || k == i) continue;
        const Vector3 jk = Vector3::Cross(planes[j], planes[k]);
        const float det = Vector3::Dot(n, jk);
        // Close to zero, the three planes share no single point, for instance because two of them
        // are parallel.
        if (std::abs(det) < 1e-6f) continue;
        // Solves for the point whose dot product with each of the three normals is `distance`. For
        // the x, y and z axes at distance 2, the cross products add up to (1, 1, 1) and the
        // determinant is 1, giving (2, 2, 2).
        const Vector3 corner = (jk + Vector3::Cross(planes[k], n) + Vector3::Cross(n, planes[j])) * (distance / det);
        const bool inside = std::all_of(planes.begin(), planes.end(), [&](Vector3 other) {
          return Vector3::Dot(corner, other) <= distance + tolerance * 10;
        });
        // Where more than three faces meet, several pairs lead to the same corner: at an
        // octahedron's tip, each face finds it three times.
        const bool known = std::any_of(corners.begin(), corners.end(), [&](Vector3 c) {
          return (c - corner).SqrMagnitude() < tolerance * tolerance * 100;
        });
        if (inside && !known) corners.push_back(corner);
      }
    }
    // Fewer than three corners enclose no area: the other planes cut this face off or leave just
    // an edge or a point.
    if (corners.size() < 3) continue;
    Vector3 middle;
    for (const Vector3 corner : corners) middle += corner;
    middle = middle * (1.0f / static_cast<float>(corners.size()));
    // Two perpendicular axes within the face. A face of a convex solid is convex as well, so
    // sorting its corners by angle around the middle gives its outline.
    const Vector3 u = (corners[0] - middle).Normalized();
    const Vector3 v = Vector3::Cross(n, u);
    std::sort(corners.begin(), corners.end(), [&](Vector3 a, Vector3 b) {
      return std::atan2(Vector3::Dot(a - middle, v), Vector3::Dot(a - middle, u)) <
             std::atan2(Vector3::Dot(b - middle, v), Vector3::Dot(b - middle, u));
    });
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    for (const Vector3 corner : corners) {
      mesh.positions.push_back(corner);
      mesh.normals.push_back(n);
    }
    // A fan from the first corner: five corners give the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (uint32_t c = 1; c + 1 < corners.size(); ++c) {
      uint32_t b = first + c, e = first + c + 1;
      // Wound as the renderer wants: the face's normal is the cross of the triangle's two edges from its first corner.
      if (Vector3::Dot(Vector3::Cross(mesh.positions[b] - corners[0], mesh.positions[e] - corners[0]), n) < 0)
        std::swap(b, e);
      mesh.submeshes[0].insert(mesh.submeshes[0].end(), {first, b, e});
    }
  }
  return mesh;
}

size_t MeshData::Weld(float distance) {
  // Written this way round, the test also turns away a distance that is NaN.
  if (!(distance > 0) || positions.size() < 2) return 0;
  // Cells twice the distance wide: a vertex near enough lies in one of the 27 around, with room for rounding.
  const double width = static_cast<double>(distance) * 2;
  // Each axis gets 21 bits of the key. Clamping to this reach and adding 2^20 gives 2 to 2^21 - 2,
  // so a neighbour one cell away still fits and cannot spill into the next axis. Points farther
  // out gather in the outermost cells, where the distance test still tells them apart.
  constexpr int64_t kReach = (int64_t{1} << 20) - 2;
  const auto cellOf = [&](Vector3 point) {
    const auto axis = [&](float value) {
      return std::clamp(static_cast<int64_t>(std::floor(static_cast<double>(value) / width)), -kReach, kReach) +
             (int64_t{1} << 20);
    };
    return std::array<int64_t, 3>{axis(point.x), axis(point.y), axis(point.z)};
  };
  const auto keyOf = [](const std::array<int64_t, 3>& cell) {
    return static_cast<uint64_t>(cell[0]) << 42 | static_cast<uint64_t>(cell[1]) << 21 | static_cast<uint64_t>(cell[2]);
  };

  // The vertices that are still to come, by cell, and where each stands in its cell's list.
  std::unordered_map<uint64_t, std::vector<uint32_t>> cells;
  cells.reserve(positions.size());
  std::vector<uint32_t> slot(positions.size());
  std::vector<uint64_t> keys(positions.size());
  // A vertex with a NaN or an infinity has no cell; it stays out of the search and keeps its
  // position.
  const auto finite = [](Vector3 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
  };
  const auto insert = [&](uint32_t vertex, uint64_t key) {
    std::vector<uint32_t>& members = cells[key];
    keys[vertex] = key;
    slot[vertex] = static_cast<uint32_t>(members.size());
    members.push_back(vertex);
  };
  const auto remove = [&](uint32_t vertex) {
    std::vector<uint32_t>& members = cells[keys[vertex]];
    // The last member fills the gap, so removal takes no search: taking 4 out of {4, 7, 9} leaves
    // {9, 7}, and the slot of 9 becomes 0. This also works when the vertex is itself the last.
    const uint32_t moved = members.back();
    members[slot[vertex]] = moved;
    slot[moved] = slot[vertex];
    members.pop_back();
  };
  for (uint32_t vertex = 0; vertex < positions.size(); ++vertex) {
    if (finite(positions[vertex])) insert(vertex, keyOf(cellOf(positions[vertex])));
  }

  const std::vector<Vector3> before = positions;
  std::vector<uint32_t> near;
  for (uint32_t vertex = 0; vertex < positions.size(); ++vertex) {
    const Vector3 here = positions[vertex];
    if (!finite(here)) continue;
    // Each vertex leaves the cells when its turn comes, so the search below finds later ones only.
    remove(vertex);
    // Taken from the present position, as an earlier vertex may already have pulled this one over.
    const std::array<int64_t, 3> center = cellOf(here);
    const uint64_t homeKey = keyOf(center);
    near.clear();
    for (int64_t dx = -1; dx <= 1; ++dx) {
      for (int64_t dy = -1; dy <= 1; ++dy) {
        for (int64_t dz = -1; dz <= 1; ++dz) {
          const auto found = cells.find(keyOf({center[0] + dx, center[1] + dy, center[2] + dz}));
          if (found == cells.end()) continue;
          for (uint32_t later : found->second) {
            // Matches are only noted here, because moving them at once would change the lists
            // being walked.
            if (Vector3::Distance(here, positions[later]) < distance) near.push_back(later);
          }
        }
      }
    }
    for (uint32_t later : near) {
      // The moved vertex takes its own turn from the new place. With distance 1 and vertices at 0,
      // 0.8 and 1.6, the second moves to 0, and the third stays since it is now 1.6 away from
      // both.
      positions[later] = here;
      if (keys[later] == homeKey) continue;
      remove(later);
      insert(later, homeKey);
    }
  }
  size_t moved = 0;
  // Compares bytes, so a NaN that was left alone does not count as moved, as it would with an
  // ordinary comparison.
  for (size_t vertex = 0; vertex < positions.size(); ++vertex)
    moved += std::memcmp(&positions[vertex], &before[vertex], sizeof(Vector3)) != 0;
  return moved;
}

std::vector<uint32_t> MeshData::Triangles() const {
  std::vector<uint32_t> all;
  for (const std::vector<uint32_t>& indices : submeshes) all.insert(all.end(), indices.begin(), indices.end());
  return all;
}

int MeshData::BoneIndex(std::string_view name) const { return IndexByName(bones, name); }

int MeshData::BlendShapeIndex(std::string_view name) const { return IndexByName(blendShapes, name); }

}  // namespace pelluna
