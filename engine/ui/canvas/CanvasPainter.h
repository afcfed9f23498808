#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/render/FlatMesh.h"
#include "engine/ui/canvas/CanvasTree.h"

namespace pelluna {

struct UiQuad;

/// Turns the layers of a canvas tree into meshes with few draw calls: quads join an earlier batch with the same
/// texture whenever nothing that was drawn in between lies under them.
class CanvasPainter {
 public:
  /// Does nothing if the tree has not changed. `flatten` leaves out depth.
  void Paint(const CanvasTree& tree, bool flatten);
  const FlatMesh& Mesh(size_t layer) const { return meshes[layer]; }

 private:
  using Node = CanvasTree::Node;

  struct Batch {
    FlatBatch state;
    std::vector<uint32_t> firstVertices;
    std::vector<Rect> covered;
    Rect bounds;
  };

  void PaintLayer(const std::vector<Node>& nodes, int layer);
  /// Pops the open masks until `mask` is the innermost.
  void CloseMasks(const std::vector<Node>& nodes, int mask);
  void PaintNode(const Node& node, FlatBatch::Mask role);
  void PaintQuads(const Node& node, std::span<const UiQuad> quads, Color tint, const Rect& box, FlatBatch state);
  Batch& BatchFor(FlatBatch state, const Rect& box);
  void WriteIndices();

  std::deque<FlatMesh> meshes;
  int paintedVersion = -1;

  // While a layer is painted.
  FlatMesh* mesh = nullptr;
  bool flat = false;
  std::vector<Batch> batches;
  std::vector<int> openMasks;
  int maskDepth = 0;
};

}  // namespace pelluna
