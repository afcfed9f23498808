#pragma once

#include <optional>

#include "core/math/Rect.h"
#include "engine/render/Material.h"

namespace pelluna {

/// A vertex of the interface, a sprite, a line or a particle.
struct FlatVertex {
  Vector3 position;
  Vector2 uv;
  Color32 color{255, 255, 255, 255};
  /// Above 0, the texture's alpha is a distance field, and this is its value at the shape's edge.
  float edge = 0;
  /// Widens the edge of a distance field, for shadows and glows. Below 0, the field's value beyond which the shape is
  /// clear again, which makes a ring.
  float softness = 0;
};

/// A run of triangles that is drawn in one call.
struct FlatBatch {
  /// Shaped masks nest. Push draws no colour and takes the pixels that it covers (where alpha is above one half) from
  /// `maskDepth` to `maskDepth` + 1. Pop, with the same triangles and the same `maskDepth`, takes them back.
  enum class Mask { None, Push, Pop };

  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  /// None is plain white.
  Ref<Texture> texture{};
  /// None is Material::DefaultFlat.
  Ref<Material> material{};
  /// In the space of the vertices.
  std::optional<Rect> clip{};
  Mask mask = Mask::None;
  /// In a mesh with masks, only pixels inside exactly this many are drawn. For a hole, push its shape and go on
  /// drawing at the depth from before.
  int maskDepth = 0;
};

/// Unlit triangles that are drawn in the order given, kept from frame to frame.
class FlatMesh {
 public:
  /// Call after changing vertices or indices; until then the copy on the graphics processor is drawn.
  void MarkChanged() { uploaded = false; }
  void Clear();

  std::vector<FlatVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<FlatBatch> batches;

 private:
  friend class gl::Device;

  mutable gl::Geometry geometry;
  mutable bool uploaded = false;
};

}  // namespace pelluna
