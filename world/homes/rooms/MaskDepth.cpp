/*
 * Fits an item that cuts a hole into the render queues just before those of its wall, and gives
 * the mask the wall's stencil depth.
 */
#include "world/homes/rooms/MaskDepth.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "world/homes/rooms/Wall.h"

namespace pelluna {

PELLUNA_COMPONENT(MaskDepth);
PELLUNA_COMPONENT(WindowPiece);

void MaskDepth::Describe(Type<MaskDepth>& type) {
  type.Field("theMask", &MaskDepth::theMask).Field("ignoreRenderQueueList", &MaskDepth::ignoreRenderQueueList);
}

void MaskDepth::SetDepth(int depth) {
  const auto mask = theMask ? theMask->GetComponent<Renderer>() : nullptr;
  // At depth 3 the wall draws at 2000 - 3 = 1997, the mask at 1996 and the item's other renderers
  // at 1995. Without a mask, each renderer that is not in the ignore list takes the last of these.
  for (const auto& renderer : FindAllInChildren<Renderer>()) {
    if (renderer == mask) {
      renderer->GetMaterial()->SetQueue(Wall::kQueue - 1 - depth);
      renderer->GetMaterial()->SetInt("_StencilDepth", depth);
    } else if (!ignoreRenderQueueList.Contains(renderer)) {
      renderer->GetMaterial()->SetQueue(Wall::kQueue - 2 - depth);
    }
  }
}

void WindowPiece::Describe(Type<WindowPiece>& type) { type.Field("theMask", &WindowPiece::theMask); }

}  // namespace pelluna
