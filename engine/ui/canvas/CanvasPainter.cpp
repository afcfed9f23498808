/*
 * Rebuilds one mesh per layer of a canvas tree when the tree's version or the flatten setting has
 * changed. PaintLayer goes through the nodes in order and brackets masked content with push and
 * pop batches, PaintNode splits graphics into runs of one texture, and PaintQuads appends vertices
 * to the batch that BatchFor picks. WriteIndices then turns the collected batches into index
 * ranges. Batches, open masks and mask depth are shared working state that must be back to empty
 * before the next layer starts.
 */
#include "engine/ui/canvas/CanvasPainter.h"

#include <algorithm>

#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/graphics/Graphic.h"

namespace pelluna {
namespace {

/// A graphic whose rectangle is further than this outside its mask is not even asked for its mesh.
constexpr float kOverhang = 100;
/// How many batches back a place is looked for.
constexpr size_t kLookBack = 32;
/// Pictures cannot be turned grey through their vertices, so they fade.
constexpr float kGreyPictureAlpha = 0.5f;

// The index range is not compared, because WriteIndices fills it in after batching is over.
bool SameState(const FlatBatch& a, const FlatBatch& b) {
  return a.texture == b.texture && a.material == b.material && a.clip == b.clip && a.maskDepth == b.maskDepth &&
         a.mask == b.mask;
}

Color Greyed(Color color, float greyness, bool isPicture) {
  if (isPicture) color.a *= Math::Lerp(1, kGreyPictureAlpha, greyness);
  // Moves the grey level 30% towards white, so a grayscale of 0.5 becomes 0.65, then tints it
  // slightly blue. The cap is for levels near 1, where the factor 1.05 would go past 1.
  const float level = Math::Lerp(color.Grayscale(), 1, 0.3f);
  return Color::Lerp(color, Color(level * 0.97f, level * 0.98f, std::min(level * 1.05f, 1.0f), color.a), greyness);
}

}  // namespace

void CanvasPainter::Paint(const CanvasTree& tree, bool flatten) {
  if (tree.Version() == paintedVersion && flatten == flat) return;
  paintedVersion = tree.Version();
  flat = flatten;
  ++Ui::Counts().canvasMeshes;
  meshes.resize(tree.LayerOrders().size());
  for (size_t layer = 0; layer < meshes.size(); ++layer) {
    mesh = &meshes[layer];
    mesh->Clear();
    PaintLayer(tree.Nodes(), static_cast<int>(layer));
    WriteIndices();
    mesh->MarkChanged();
  }
}

void CanvasPainter::PaintLayer(const std::vector<Node>& nodes, int layer) {
  for (int index = 0; index < static_cast<int>(nodes.size()); ++index) {
    const Node& node = nodes[index];
    if (node.layer != layer) continue;
    // Masks that do not enclose this node must be popped before it is drawn. Nodes are in
    // depth-first order, so its shapedBy is still on the stack.
    CloseMasks(nodes, node.shapedBy);
    const MaskShape shape = node.mask ? node.mask->Shape() : MaskShape::Rectangle;
    if (shape != MaskShape::Hole && node.appearance.alpha > 0) PaintNode(node, FlatBatch::Mask::None);
    if (shape == MaskShape::Rectangle) continue;
    // The depth rises after the push and falls before the pop, so both carry the same depth. Two
    // nested Graphic masks push at 0 and 1, hold content at 2 and pop at 1 and 0. A Hole leaves
    // the depth unchanged.
    PaintNode(node, FlatBatch::Mask::Push);
    openMasks.push_back(index);
    if (shape == MaskShape::Graphic) ++maskDepth;
  }
  CloseMasks(nodes, -1);
}

void CanvasPainter::CloseMasks(const std::vector<Node>& nodes, int mask) {
  for (; !openMasks.empty() && openMasks.back() != mask; openMasks.pop_back()) {
    const Node& node = nodes[openMasks.back()];
    if (node.mask->Shape() == MaskShape::Graphic) --maskDepth;
    PaintNode(node, FlatBatch::Mask::Pop);
  }
}

void CanvasPainter::PaintNode(const Node& node, FlatBatch::Mask role) {
  if (node.graphics.empty()) return;
  if (node.drawnClip) {
    const Rect reach = Insets::All(-kOverhang).Shrink(node.rect->Area());
    if (!node.Drawn(CanvasTree::BoxAround(node.toCanvas, reach)).Overlaps(*node.drawnClip)) return;
  }
  for (Graphic* graphic : node.graphics) {
    Color tint = Color::White();
    // Pushes and pops skip tint, alpha and IsClear, so a graphic that is invisible itself still
    // has its quads written for the mask.
    if (role == FlatBatch::Mask::None) {
      tint = graphic->Tint();
      tint.a *= node.appearance.alpha;
      if (tint.a <= 0 || graphic->IsClear()) continue;
    }
    const std::span<const UiQuad> quads = graphic->Quads();
    Rect box = CanvasTree::BoxAround(node.toCanvas, graphic->QuadBounds());
    box = node.Drawn(box);
    if (node.drawnClip) box = box.Intersection(*node.drawnClip);
    if (box.IsEmpty()) continue;

    for (auto first = quads.begin(); first != quads.end();) {
      Texture* texture = first->paint.texture;
      const auto end =
          std::find_if(first, quads.end(), [&](const UiQuad& quad) { return quad.paint.texture != texture; });
      // Each run gets the box of the whole graphic, so its runs count as overlapping and keep
      // their order: with textures A, B, A the last run cannot join the first.
      PaintQuads(node, {first, end}, tint, box,
                 {.texture = texture,
                  .material = graphic->GetMaterial(),
                  .clip = node.drawnClip,
                  .mask = role,
                  .maskDepth = maskDepth});
      first = end;
    }
  }
}

void CanvasPainter::PaintQuads(const Node& node, std::span<const UiQuad> quads, Color tint, const Rect& box,
                               FlatBatch state) {
  Batch& batch = BatchFor(std::move(state), box);
  batch.bounds = batch.covered.empty() ? box : batch.bounds.Union(box);
  batch.covered.push_back(box);

  const Appearance& look = node.appearance;
  const Vector3 right = node.toCanvas.columns[0].XYZ() * look.scale;
  const Vector3 up = node.toCanvas.columns[1].XYZ() * look.scale;
  const Vector3 pivot = node.toCanvas.Position();
  const Vector3 origin(pivot.x * look.scale + node.drawOffset.x, pivot.y * look.scale + node.drawOffset.y, pivot.z);
  for (const UiQuad& quad : quads) {
    batch.firstVertices.push_back(static_cast<uint32_t>(mesh->vertices.size()));
    for (const UiVertex& corner : quad.corners) {
      Vector3 position = origin + right * corner.position.x + up * corner.position.y;
      if (flat) position.z = 0;
      Color color = corner.color * tint;
      if (look.greyness > 0) color = Greyed(color, look.greyness, quad.paint.edge == 0);
      // Hole and softness share one vertex value: a positive hole is stored negated and replaces
      // the softness, so hole 3 with softness 1 gives -3.
      const float softness = quad.paint.hole > 0 ? -quad.paint.hole : quad.paint.softness;
      mesh->vertices.push_back({position, corner.uv, color.ToColor32(), quad.paint.edge, softness});
    }
  }
}

// Walks back from the newest batch and keeps the earliest match. It stops at a mask batch or at
// one that covers part of the box, since joining anything older would draw these quads underneath
// it. The state is compared before the overlap because quads appended to a matching batch still
// come after its earlier ones. The reference is good until the next batch is added.
CanvasPainter::Batch& CanvasPainter::BatchFor(FlatBatch state, const Rect& box) {
  Batch* earliest = nullptr;
  const auto overlaps = [&](const Rect& other) { return other.Overlaps(box); };
  for (size_t back = 0; back < std::min(batches.size(), kLookBack); ++back) {
    Batch& batch = batches[batches.size() - 1 - back];
    if (SameState(batch.state, state)) earliest = &batch;
    if (state.mask != FlatBatch::Mask::None || batch.state.mask != FlatBatch::Mask::None) break;
    if (overlaps(batch.bounds) && std::any_of(batch.covered.rbegin(), batch.covered.rend(), overlaps)) break;
  }
  return earliest ? *earliest : batches.emplace_back(Batch{std::move(state)});
}

// Quads of different batches lie interleaved among the vertices, so indices are written batch by
// batch to give each one an unbroken range. A quad that starts at vertex 8 becomes the triangles
// 8, 9, 10 and 8, 10, 11.
void CanvasPainter::WriteIndices() {
  for (Batch& batch : batches) {
    batch.state.firstIndex = static_cast<uint32_t>(mesh->indices.size());
    batch.state.indexCount = static_cast<uint32_t>(batch.firstVertices.size() * 6);
    for (const uint32_t first : batch.firstVertices) {
      for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh->indices.push_back(first + corner);
    }
    mesh->batches.push_back(std::move(batch.state));
  }
  batches.clear();
}

}  // namespace pelluna
