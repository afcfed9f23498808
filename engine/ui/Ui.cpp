/*
 * Tells where interface objects show, by reading the node trees that canvases keep. The queries
 * settle the interface first, so that they see changes made earlier in the same frame. Those about
 * one object look up its node in the tree of its root canvas and let that canvas map an area of
 * it. Settling also runs as a system in the layout phase.
 */
#include "engine/ui/Ui.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/Layouts.h"

namespace pelluna {
namespace {

const bool kSettles = World::AddSystem(Phase::Layout, "interface layout", Ui::Settle);

/// Where an interface object lies in the tree of the canvas that draws it, once laid out; nothing while that is off.
const CanvasTree::Node* NodeOf(const Weak<SceneObject>& object, Weak<Canvas>& canvas) {
  // Settling comes before the search because the node returned points into the canvas's tree: use
  // it before anything changes the tree again.
  Ui::Settle();
  const Weak<UiRect> rect = object ? object->GetComponent<UiRect>() : nullptr;
  canvas = rect ? rect->RootCanvas() : nullptr;
  if (!canvas || !canvas->IsActiveAndEnabled()) return nullptr;
  for (const CanvasTree::Node& node : canvas->Tree().Nodes()) {
    if (object == node.object) return &node;
  }
  return nullptr;
}

}  // namespace

// Canvases are fitted first, as a new size can queue layouts, which the flush then still runs in
// the same pass.
void Ui::Settle() {
  for (const Weak<Canvas>& canvas : Canvas::AllEnabled()) canvas->FitToScreen();
  Layouts::Flush();
}

std::vector<Ui::VisibleText> Ui::VisibleTexts() {
  Settle();
  std::vector<VisibleText> texts;
  for (const Weak<Canvas>& canvas : Canvas::AllEnabled()) {
    if (!canvas->OwnsTree()) continue;
    for (const CanvasTree::Node& node : canvas->Tree().Nodes()) {
      for (const Graphic* graphic : node.graphics) {
        const auto* label = dynamic_cast<const Label*>(graphic);
        if (!label || label->Text().IsEmpty() || label->DrawnColor().a <= 0) continue;
        // Asks for the area of the text, not of the label's rectangle, so a short text in a wide
        // label reports just its own room.
        if (const auto area = canvas->VisibleArea(node, label->TextArea())) {
          texts.push_back({node.object, label->PlainText(), *area});
        }
      }
    }
  }
  return texts;
}

// Without `localArea` the object's whole rectangle is taken. An object with no node, as on a
// disabled canvas, gives nothing.
std::optional<Rect> Ui::VisibleArea(const Weak<SceneObject>& object, std::optional<Rect> localArea) {
  Weak<Canvas> canvas;
  const CanvasTree::Node* node = NodeOf(object, canvas);
  return node ? canvas->VisibleArea(*node, localArea.value_or(node->rect->Area())) : std::nullopt;
}

std::optional<Rect> Ui::WholeArea(const Weak<SceneObject>& object, std::optional<Rect> localArea) {
  Weak<Canvas> canvas;
  const CanvasTree::Node* node = NodeOf(object, canvas);
  return node ? canvas->WholeArea(*node, localArea.value_or(node->rect->Area())) : std::nullopt;
}

std::vector<Rect> Ui::VisibleGraphicAreas(const Weak<SceneObject>& object, float leastAlpha) {
  std::vector<Rect> areas;
  Weak<Canvas> canvas;
  const CanvasTree::Node* top = NodeOf(object, canvas);
  if (!top) return areas;
  const auto& nodes = canvas->Tree().Nodes();
  // The tree lists each object before those under it, which follow it until one whose parent comes before it.
  const auto first = static_cast<int>(top - nodes.data());
  // With the parents -1, 0, 1, 1, 0 and the object at index 1, this visits 1, 2 and 3 and stops at
  // 4, whose parent is 0. The object itself needs the exception, since its own parent comes before
  // it.
  for (int at = first; at < static_cast<int>(nodes.size()) && (at == first || nodes[at].parent >= first); ++at) {
    const CanvasTree::Node& node = nodes[at];
    const bool draws =
        node.appearance.alpha > 0 && std::ranges::any_of(node.graphics, [&](const Graphic* graphic) {
          return graphic->IsActiveAndEnabled() && !graphic->IsClear() && graphic->DrawnColor().a >= leastAlpha;
        });
    // Only this object is passed over; those under it may still draw.
    if (!draws) continue;
    Rect area = CanvasTree::BoxAround(node.toCanvas, node.rect->Area());
    // What a mask hides entirely becomes empty here and is left out below.
    if (node.clip) area = area.Intersection(*node.clip);
    if (!area.IsEmpty()) areas.push_back(area);
  }
  return areas;
}

std::optional<Rect> Ui::DrawnArea(const Weak<SceneObject>& object, std::optional<Rect> localArea) {
  Weak<Canvas> canvas;
  const CanvasTree::Node* node = NodeOf(object, canvas);
  return node ? canvas->DrawnArea(*node, localArea.value_or(node->rect->Area())) : std::nullopt;
}

// Handed out by reference, so that code which does the work can raise the one shared set of
// counts.
Ui::Statistics& Ui::Counts() {
  static Statistics counts;
  return counts;
}

}  // namespace pelluna
