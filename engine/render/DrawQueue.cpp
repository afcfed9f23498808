/*
 * Gathers what one view shows, puts it in drawing order and sends it to the device. Callers can
 * test a box with Sees and then add meshes, flat meshes or quads; the items hold meshes and
 * materials by address, so these must live until the drawing is done. Draw sorts pointers to the
 * items, indexes the quads in that same order and walks the list once, putting in the sky and the
 * halos before the first item that blends. DrawFacings walks the solid meshes again with one
 * material for all.
 */
#include "engine/render/DrawQueue.h"

#include <algorithm>

#include "engine/render/Lasting.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Device.h"

namespace pelluna {
namespace {

const Material& MaskMaterial() {
  static Lasting<Material> material;
  return *material.Get([] {
    Ref<Material> made = New<Material>("Flat");
    made->EnableKeyword("_ALPHATEST_ON");
    return made;
  });
}

/// The pixels around a rectangle that `toClip` takes into the viewport.
Rect PixelsOf(const Rect& area, const Matrix4& toClip, const Rect& viewport) {
  // Starts inside out so that corners can only widen it. An area wholly to one side of the
  // viewport ends up empty after the intersection.
  Vector2 min = viewport.Max(), max = viewport.Min();
  for (Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
    const Vector4 clip = toClip * Vector4(Vector3(area.PointAt(corner)), 1);
    // A corner level with or behind the eye has no pixel of its own. The whole viewport is then
    // the answer that cuts off nothing by mistake.
    if (clip.w <= 0) return viewport;
    const Vector2 pixel = viewport.PointAt((clip.XYZ().XY() / clip.w + Vector2::One()) / 2);
    min = Vector2::Min(min, pixel);
    max = Vector2::Max(max, pixel);
  }
  return Rect::FromMinMax(min, max).Intersection(viewport);
}

// The stencil counts the masks that cover a pixel. A push at depth 0 passes where the count is 0
// and raises it to 1, contents at depth 1 draw only where it is 1, and the pop back to depth 0
// looks for 1 and lowers it again. A nested push passes only inside the mask around it, so masks
// intersect.
void ApplyMask(const FlatBatch& batch, RenderState& state) {
  const bool pops = batch.mask == FlatBatch::Mask::Pop;
  state.stencilTest = Comparison::Equal;
  state.stencilReference = batch.maskDepth + (pops ? 1 : 0);
  if (batch.mask == FlatBatch::Mask::None) return;
  state.colorWrite = false;
  state.stencilWrite = pops ? StencilWrite::Decrement : StencilWrite::Increment;
}

}  // namespace

DrawQueue::DrawQueue(const View& view) : view(view), forward(view.rotation * Vector3::Forward()) {
  const Matrix4& matrix = view.viewProjection;
  for (int axis = 0; axis < 3; ++axis) {
    // A point is inside when -w <= x <= w in clip space, and likewise for y and z. So w + x and w
    // - x must not be negative, and each sum of rows is a plane with its inner side positive. The
    // planes are not normalized, as Sees compares values of the same scale.
    frustum[axis * 2] = matrix.Row(3) + matrix.Row(axis);
    frustum[axis * 2 + 1] = matrix.Row(3) - matrix.Row(axis);
  }
}

bool DrawQueue::Sees(const Bounds& box) const {
  for (const Vector4& side : frustum) {
    // How far the box extends towards the plane's inner side. For the plane x + 10 >= 0 and a half
    // width of 3, a centre at -12 gives -2, not below -3, so the box is kept; a centre at -14
    // gives -4 and is dropped. A box near a corner of the frustum may pass though it is outside.
    const float reach =
        std::abs(side.x * box.extents.x) + std::abs(side.y * box.extents.y) + std::abs(side.z * box.extents.z);
    if (side.x * box.center.x + side.y * box.center.y + side.z * box.center.z + side.w < -reach) return false;
  }
  return true;
}

void DrawQueue::AddMesh(const Mesh& mesh, size_t submesh, const Material& material, const Matrix4& localToWorld,
                        int sortingOrder, std::span<const Matrix4> bones) {
  if (submesh >= mesh.Data().submeshes.size() || mesh.Data().submeshes[submesh].empty()) return;
  mesh.WillBeDrawn();
  // While canvasOrder is set, orders count from it: 10 for the canvas and 2 here sort as 12.
  // Distance is that of the middle of the bounds, since a mesh's origin may lie far from its
  // shape.
  items.push_back({.queue = material.Queue(),
                   .sortingOrder = canvasOrder.value_or(0) + sortingOrder,
                   .distance = DistanceTo(localToWorld.MultiplyPoint(mesh.GetBounds().center)),
                   .surrounds = Surrounds(mesh.GetBounds(), localToWorld),
                   .onCanvas = canvasOrder.has_value(),
                   .material = &material,
                   .localToWorld = localToWorld,
                   .mesh = &mesh,
                   .submesh = submesh,
                   .bones = bones});
}

void DrawQueue::AddFlat(const FlatMesh& mesh, const Matrix4& localToWorld, int sortingOrder, bool depthTest) {
  if (mesh.batches.empty()) return;
  // The order is taken as it stands here, without canvasOrder. Without a camera there is no world
  // to lie over, so overWorld stays false.
  items.push_back({.sortingOrder = sortingOrder,
                   .distance = DistanceTo(localToWorld.Position()),
                   .overWorld = !depthTest && view.camera != nullptr,
                   .localToWorld = localToWorld,
                   .flat = &mesh,
                   .depthTest = depthTest});
}

void DrawQueue::AddQuads(std::span<const FlatVertex> vertices, const Material& material, Texture* texture,
                         Vector3 center, int sortingOrder) {
  if (vertices.size() < 4) return;
  // The vertices are copied into the shared list, so the caller's may go; material and texture are
  // kept by address. The start must be read before the copy below makes the list longer.
  items.push_back({.queue = material.Queue(),
                   .sortingOrder = canvasOrder.value_or(0) + sortingOrder,
                   .distance = DistanceTo(center),
                   .onCanvas = canvasOrder.has_value(),
                   .material = &material,
                   .texture = texture,
                   .firstVertex = static_cast<uint32_t>(quads.vertices.size()),
                   .quadCount = static_cast<uint32_t>(vertices.size() / 4)});
  quads.vertices.insert(quads.vertices.end(), vertices.begin(), vertices.end());
}

void DrawQueue::Draw(const Material* sky) {
  gl::Device& device = gl::Device::Get();
  const std::vector<const Item*> order = Sorted();
  // Must use the very order of the walk below, because firstIndex only moves forward and never
  // looks up where an item's indices lie.
  IndexQuads(order);

  uint32_t firstIndex = 0;
  bool halos = false;
  for (size_t i = 0; i < order.size(); ++i) {
    const Item& item = *order[i];
    if (!halos && item.queue > RenderQueue::kLastOpaque) {
      // The exchange empties `sky`, so the call after the loop draws it only if no item that
      // blends came up.
      if (sky) device.DrawScreen(*std::exchange(sky, nullptr));
      DrawHalos(order);
      halos = true;
    }
    if (item.mesh) {
      DrawMesh(item);
    } else if (item.flat) {
      DrawFlat(item);
    } else {
      uint32_t count = item.quadCount * 6;
      // Neighbours with the same material and texture go out in one call, as their indices lie
      // side by side: items of 1, 2 and 1 quads make 24 indices. Meshes and flat meshes have no
      // quads and so end the run.
      const auto joins = [&](const Item& other) {
        return other.quadCount > 0 && other.material == item.material && other.texture == item.texture;
      };
      while (i + 1 < order.size() && joins(*order[i + 1])) count += order[++i]->quadCount * 6;
      device.Draw(quads, firstIndex, count,
                  {.material = *item.material, .state = item.material->State(), .mainTexture = item.texture});
      firstIndex += count;
    }
  }
  if (sky) device.DrawScreen(*sky);
  if (!halos) DrawHalos(order);
}

void DrawQueue::DrawHalos(std::span<const Item* const> order) const {
  if (Graphics::QualityLevel() == 0) return;
  gl::Device& device = gl::Device::Get();
  // After the sky, so that a halo shows against it too, and lit onto what lies behind, as light adds.
  for (const Item* item : order) {
    if (!item->mesh || item->queue > RenderQueue::kLastOpaque || !item->material->HasHalo()) continue;
    RenderState state = item->material->State();
    // Only what hides everything behind it gets a halo; materials that blend or write no depth are
    // passed over.
    if (!state.depthWrite || state.destinationBlend != BlendFactor::Zero) continue;
    state.cull = CullMode::Front;
    // A halo that wrote depth would hide what blends in after it.
    state.depthWrite = false;
    state.sourceBlend = BlendFactor::One;
    state.destinationBlend = BlendFactor::One;
    device.Draw(*item->mesh, item->submesh,
                {.material = *item->material,
                 .state = state,
                 .localToWorld = item->localToWorld,
                 .bones = item->bones,
                 .halo = true});
  }
}

void DrawQueue::DrawFacings(const Material& material) const {
  gl::Device& device = gl::Device::Get();
  // Sorts for itself and draws no quads, so it does not depend on Draw having run. The state comes
  // from each item's own material, the shading from the one given.
  for (const Item* item : Sorted()) {
    if (!item->mesh || item->queue > RenderQueue::kLastOpaque) continue;
    // Each keeps what it lets through of the others, as the cuts that open windows in walls, but blends nothing.
    RenderState state = StateOf(*item);
    state.sourceBlend = BlendFactor::One;
    state.destinationBlend = BlendFactor::Zero;
    device.Draw(*item->mesh, item->submesh,
                {.material = material, .state = state, .localToWorld = item->localToWorld, .bones = item->bones});
  }
}

float DrawQueue::DistanceTo(Vector3 point) const {
  // Measured along the view direction, not straight to the point, so things side by side on a
  // plane facing the camera are equally far.
  const float distance = Vector3::Dot(point - view.position, forward);
  // A value that is not a number would break the consistent order that sorting relies on.
  return std::isnan(distance) ? 0 : distance;
}

bool DrawQueue::Surrounds(const Bounds& bounds, const Matrix4& localToWorld) const {
  float reach = 0;
  for (int axis = 0; axis < 3; ++axis)
    reach += std::abs(Vector3::Dot(localToWorld.columns[axis].XYZ(), forward)) * bounds.extents[axis];
  // True when the box reaches across the plane through the eye. Ground that extends 100 along the
  // view with its middle 20 ahead does; a crate that extends 1 with its middle 5 ahead does not.
  return reach > std::abs(DistanceTo(localToWorld.MultiplyPoint(bounds.center)));
}

RenderState DrawQueue::StateOf(const Item& item) {
  RenderState state = item.material->State();
  // Drawn after what stands on it, it leaves to them the pixels where they meet it at the same depth, so that a path
  // laid on the ground shows whole.
  if (item.surrounds && item.queue <= RenderQueue::kLastOpaque && state.depthTest == Comparison::LessEqual)
    state.depthTest = Comparison::Less;
  return state;
}

std::vector<const DrawQueue::Item*> DrawQueue::Sorted() const {
  std::vector<const Item*> order;
  for (const Item& item : items) order.push_back(&item);
  // Over all cameras, screens lie on one another by their order, whatever the queues of what they show.
  const bool overlay = view.camera == nullptr;
  // Stable, so items equal in every respect draw in the order in which they were added.
  std::stable_sort(order.begin(), order.end(), [overlay](const Item* a, const Item* b) {
    if (!overlay && a->queue != b->queue) return a->queue < b->queue;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    // What lies on a canvas is drawn over the canvas's graphics of its order.
    if (a->onCanvas != b->onCanvas) return b->onCanvas;
    if (a->queue != b->queue) return a->queue < b->queue;
    // Both queues are equal by now, so testing one is enough.
    if (a->queue > RenderQueue::kLastOpaque) {
      // One drawn over the world goes after what else of its order blends in, as a thing near the camera that fades
      // would, and those among themselves still go from far to near.
      if (a->overWorld != b->overWorld) return b->overWorld;
      return a->distance > b->distance;
    }
    if (a->surrounds != b->surrounds) return b->surrounds;
    // Solid things go from near to far, so that the depth test can reject what they hide. Those
    // that surround the eye come last, as their middle says little about how near they are.
    return a->distance < b->distance;
  });
  return order;
}

void DrawQueue::IndexQuads(std::span<const Item* const> order) {
  quads.indices.clear();
  for (const Item* item : order) {
    for (uint32_t quad = 0; quad < item->quadCount; ++quad) {
      // Two triangles that share a diagonal: a quad starting at vertex 8 gives 8, 9, 10 and 8, 10,
      // 11.
      for (uint32_t corner : {0, 1, 2, 0, 2, 3}) quads.indices.push_back(item->firstVertex + quad * 4 + corner);
    }
  }
  quads.MarkChanged();
}

void DrawQueue::DrawMesh(const Item& item) const {
  gl::Device& device = gl::Device::Get();
  gl::DrawCall call{
      .material = *item.material, .state = StateOf(item), .localToWorld = item.localToWorld, .bones = item.bones};
  device.Draw(*item.mesh, item.submesh, call);

  // The outline is the inside of a slightly swollen copy, which would show through anything that is not solid.
  const bool solid =
      call.state.depthWrite && call.state.destinationBlend == BlendFactor::Zero && call.state.cull == CullMode::Back;
  if (!solid || Graphics::QualityLevel() == 0 || !item.material->HasOutline()) return;
  call.outline = true;
  call.state.cull = CullMode::Front;
  device.Draw(*item.mesh, item.submesh, call);
}

void DrawQueue::DrawFlat(const Item& item) const {
  gl::Device& device = gl::Device::Get();
  const std::vector<FlatBatch>& batches = item.flat->batches;
  const auto isMask = [](const FlatBatch& batch) { return batch.mask != FlatBatch::Mask::None; };
  const bool masked = std::any_of(batches.begin(), batches.end(), isMask);
  // Each flat mesh with masks counts from zero, so the masks of one cannot cut another.
  if (masked) device.ClearStencil();

  const Matrix4 toClip = view.viewProjection * item.localToWorld;
  for (const FlatBatch& batch : batches) {
    const Material& material =
        isMask(batch) ? MaskMaterial() : *(batch.material ? batch.material : Material::DefaultFlat());
    gl::DrawCall call{.material = material,
                      .state = material.State(),
                      .localToWorld = item.localToWorld,
                      .mainTexture = batch.texture.Get()};
    // Seen from behind or mirrored, it still shows. Without depth writing, batches in one plane
    // cannot hide those drawn after them.
    call.state.cull = CullMode::Off;
    call.state.depthWrite = false;
    if (!item.depthTest) call.state.depthTest = Comparison::Always;
    // One mask is enough to make every batch test the stencil, those outside it included.
    if (masked) ApplyMask(batch, call.state);
    // A scissor is an upright rectangle, so a turned clip area is cut only to the box around it.
    if (batch.clip) call.scissor = PixelsOf(*batch.clip, toClip, view.viewport);
    device.Draw(*item.flat, batch.firstIndex, batch.indexCount, call);
  }
}

}  // namespace pelluna
