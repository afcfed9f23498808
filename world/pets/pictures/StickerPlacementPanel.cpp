/*
 * Maps pointer positions on the displayed photo to the studio camera's picture, and moves stickers
 * between the interface canvas and the photo canvas. A drop converts the point, parents the
 * sticker to the photo canvas and lists it; a drag beginning on the photo finds the topmost
 * sticker there and lifts it back to the interface. The list keeps a lifted sticker until its
 * callback reports that it was not put back.
 */
#include "world/pets/pictures/StickerPlacementPanel.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "world/pets/pictures/Sticker.h"

namespace pelluna {

PELLUNA_COMPONENT(StickerPlacementPanel);

void StickerPlacementPanel::Describe(Type<StickerPlacementPanel>& type) {
  type.Field("photoCanvas", &Self::photoCanvas).Field("uiCanvas", &Self::uiCanvas);
}

Weak<Camera> StickerPlacementPanel::StudioCamera() const { return photoCanvas ? photoCanvas->GetCamera() : nullptr; }

std::optional<Vector2> StickerPlacementPanel::StudioPoint(Vector2 screenPoint) const {
  const auto rect = UiRect::Of(Object());
  const auto studio = StudioCamera();
  const auto local = rect->ScreenToLocal(screenPoint);
  // The width test also keeps the division below from dividing by zero.
  if (!local || !studio || rect->Width() <= 0) return std::nullopt;
  // From the lower left corner of the photo, in the studio picture's pixels.
  const Vector2 fromCorner = *local + rect->Size() / 2;
  // One scale serves both axes, so the panel must have the picture's proportions. With a panel 400
  // by 300 and a picture 800 wide, the panel's centre is local (0, 0), becomes (200, 150) from the
  // corner and (400, 300) in the picture.
  return fromCorner * (studio->PixelRect().width / rect->Width());
}

void StickerPlacementPanel::OnDrop(const Ref<PointerEvent>& event) {
  const auto sticker = event->dragged ? event->dragged->GetComponent<Sticker>() : nullptr;
  const auto studio = StudioCamera();
  const auto point = StudioPoint(event->position);
  if (!sticker || !studio || !point || !photoCanvas) return;
  const Vector3 world = studio->ScreenToWorldPoint(Vector3(point->x, point->y, 0)) + Vector3::Forward();
  sticker->Object()->SetPosition(world);
  // The world position is set first and kept through the change of parent, so the sticker stays at
  // the converted point.
  sticker->Object()->SetParent(photoCanvas->Object(), Keep::World);
  sticker->SetValidPlacement(true, nullptr);
  // A sticker lifted and dropped again is still in the list, so it is looked up first to keep it
  // from being listed twice.
  if (std::find(stickers.begin(), stickers.end(), sticker) == stickers.end()) stickers.push_back(sticker);
}

void StickerPlacementPanel::OnBeginDrag(const Ref<PointerEvent>& event) {
  const auto point = StudioPoint(event->position);
  if (!point) return;
  // The sticker on top is the one put down last, which the photo draws last.
  Weak<Sticker> picked;
  const auto onPhoto = photoCanvas ? photoCanvas->Object()->Children() : std::vector<Weak<SceneObject>>();
  for (auto each = onPhoto.rbegin(); each != onPhoto.rend() && !picked; ++each) {
    const auto sticker = *each ? (*each)->GetComponent<Sticker>() : nullptr;
    // Placed stickers lie on the studio's canvas, so the test takes the converted point and not
    // the pointer's screen position.
    if (sticker && UiRect::Of(*each)->ContainsScreenPoint(*point)) picked = sticker;
  }
  if (!picked) return;
  if (uiCanvas) picked->Object()->SetParent(uiCanvas->Object(), Keep::World);
  picked->SetValidPlacement(false, [this](Weak<Sticker> sticker, bool proper) { OnItemRemoved(sticker, proper); });
  event->dragged = picked->Object();
  // Keeping the world placement across two canvases can leave an odd local scale, so it is reset
  // before the dragged size is set.
  picked->Object()->SetLocalScale(Vector3::One());
  picked->SetSize(Sticker::kDraggedSize);
  // The sticker must let the pointer through to reach the panel beneath it when it is dropped.
  picked->BlockRays(false);
}

void StickerPlacementPanel::OnItemRemoved(Weak<Sticker> sticker, bool properContainer) {
  if (properContainer) return;
  std::erase(stickers, sticker);
}

}  // namespace pelluna
