#pragma once

#include <array>
#include <optional>
#include <span>

#include "core/math/Bounds.h"
#include "engine/render/FlatMesh.h"
#include "engine/render/View.h"

namespace pelluna {

class Mesh;

/// Gathers what one view shows and draws it in order: by render queue, then sorting order, then distance. Over all
/// cameras, screens lie on one another by sorting order whatever the queues of what they show.
///
/// Solid things go front to back, so that the depth test rejects hidden pixels before they are shaded. What reaches
/// from behind the eye to beyond its middle, as a ground under the camera does, goes after all that lies wholly ahead:
/// by its middle it would come among the things that stand on it, and be shaded where they then hide it.
/// What is added must stay alive and unchanged until Draw returns.
class DrawQueue {
 public:
  explicit DrawQueue(const View& view);

  const View& GetView() const { return view; }
  bool Sees(int layer) const { return (static_cast<unsigned>(view.cullingMask) >> (layer & 31) & 1) != 0; }
  /// False only for a box that lies wholly outside the view.
  bool Sees(const Bounds& worldBounds) const;

  /// `bones` take vertices from the mesh's space to the world.
  void AddMesh(const Mesh& mesh, size_t submesh, const Material& material, const Matrix4& localToWorld,
               int sortingOrder = 0, std::span<const Matrix4> bones = {});
  /// A canvas, in the transparent queue. With `depthTest` it hides behind solid things that are nearer; without it, in
  /// the world, it is drawn over everything there, after the rest of the transparent things of its order.
  void AddFlat(const FlatMesh& mesh, const Matrix4& localToWorld, int sortingOrder, bool depthTest = true);
  /// Quads in world space, four vertices each around the rim. They are copied, and those that end up side by side
  /// with the same material and texture share a draw call.
  void AddQuads(std::span<const FlatVertex> vertices, const Material& material, Texture* texture, Vector3 center,
                int sortingOrder = 0);

  /// The meshes and quads that follow lie on a canvas: its order is added to theirs, and among what has the same
  /// order they come after its graphics.
  void SetCanvasOrder(std::optional<int> value) { canvasOrder = value; }

  /// Draws into the target that is bound. The sky, if any, comes between the solid and the transparent things.
  void Draw(const Material* sky = nullptr);
  /// Draws only the meshes of the solid queues, in order, each with `material` in place of its own but with the
  /// culling, depth and stencil of its own.
  void DrawFacings(const Material& material) const;

 private:
  struct Item {
    int queue = RenderQueue::kTransparent;
    int sortingOrder = 0;
    float distance = 0;
    /// Its bounds reach from behind the eye to beyond their middle, as a ground under the camera does.
    bool surrounds = false;
    /// A canvas in the world drawn over everything there.
    bool overWorld = false;
    /// Drawn after the graphics of its sorting order.
    bool onCanvas = false;
    const Material* material = nullptr;
    Matrix4 localToWorld{};

    const Mesh* mesh = nullptr;
    size_t submesh = 0;
    std::span<const Matrix4> bones{};

    const FlatMesh* flat = nullptr;
    bool depthTest = true;

    Texture* texture = nullptr;
    uint32_t firstVertex = 0;
    uint32_t quadCount = 0;
  };

  float DistanceTo(Vector3 point) const;
  bool Surrounds(const Bounds& bounds, const Matrix4& localToWorld) const;
  static RenderState StateOf(const Item& item);
  std::vector<const Item*> Sorted() const;
  void IndexQuads(std::span<const Item* const> order);
  void DrawMesh(const Item& item) const;
  void DrawHalos(std::span<const Item* const> order) const;
  void DrawFlat(const Item& item) const;

  View view;
  std::optional<int> canvasOrder;
  Vector3 forward;
  std::array<Vector4, 6> frustum;
  std::vector<Item> items;
  FlatMesh quads;
};

}  // namespace pelluna
