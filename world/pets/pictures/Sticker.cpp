/*
 * Carries one sticker from its creation to its drop. Setup puts it on the canvas at the dragged
 * size and counts it with the booth, and dragging keeps it under the mouse. When the drag ends,
 * the last validity given to SetValidPlacement decides whether it stays or is uncounted and
 * destroyed.
 */
#include "world/pets/pictures/Sticker.h"

#include "core/diagnostics/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/AlphaGroup.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "world/pets/pictures/PhotoboothUI.h"

namespace pelluna {

PELLUNA_COMPONENT(Sticker);

void Sticker::Describe(Type<Sticker>& type) { type.Field("img", &Self::img); }

void Sticker::Setup(const Weak<Canvas>& canvas, const Weak<PhotoboothUI>& booth, PlxOID id) {
  if (!canvas) Log::Error("Missing ui canvas on setup");
  uiCanvas = canvas;
  photoBoothUI = booth;
  stickerId = id;
  canvasGroup = Object()->GetOrAddComponent<AlphaGroup>();
  if (!img) img = GetComponent<Image>();
  rectTransform = UiRect::Of(Object());
  // While dragged, the sticker lets pointer hits through to what lies beneath it; OnEndDrag makes
  // it hittable again.
  BlockRays(false);
  if (canvas) Object()->SetParent(canvas->Object(), Keep::World);
  // Reset after the change of parent, since keeping the world transform can alter the local scale.
  Object()->SetLocalScale(Vector3::One());
  SetSize(kDraggedSize);
  if (photoBoothUI) photoBoothUI->StickerCountUpdate(+1);
}

void Sticker::SetSize(float size) const {
  if (rectTransform) rectTransform->SetSize({size, size});
}

void Sticker::BlockRays(bool blocks) const {
  if (canvasGroup) canvasGroup->SetHittable(blocks);
}

void Sticker::SetImg(const Ref<Sprite>& sprite, const std::vector<Ref<Sprite>>& newChildImageList) {
  if (img) img->SetSprite(sprite);
  // Layers are hidden and reused, not destroyed: going from three to one leaves two hidden for a
  // later call.
  for (const auto& layer : myChildImgList) {
    if (layer) layer->Object()->SetActive(false);
  }
  for (size_t index = 0; index < newChildImageList.size(); ++index) {
    if (index >= myChildImgList.size()) {
      const auto child = SceneObject::Create("ImgChild", Object());
      UiRect::Of(child);
      myChildImgList.push_back(child->AddComponent<Image>());
    }
    const auto& layer = myChildImgList[index];
    layer->Object()->SetActive(true);
    layer->SetSprite(newChildImageList[index]);
  }
}

void Sticker::SetValidPlacement(bool isValid, Dropped dropped) {
  isValidPlacement = isValid;
  onItemDropped = std::move(dropped);
}

void Sticker::OnBeginDrag(const Ref<PointerEvent>&) { BlockRays(false); }

void Sticker::OnDrag(const Ref<PointerEvent>&) {
  if (!uiCanvas) return Log::Error("missin ui canvas");
  const auto canvasRect = UiRect::Of(uiCanvas->Object());
  if (const auto point = canvasRect->ScreenToLocal(Input::MousePosition())) {
    // The mouse point is taken into the canvas's plane and back to world space; without a point
    // the sticker stays where it was.
    Object()->SetPosition(canvasRect->Object()->TransformPoint(Vector3(point->x, point->y, 0)));
  }
}

void Sticker::OnEndDrag(const Ref<PointerEvent>&) {
  BlockRays(true);
  Object()->SetLocalScale(Vector3::One());
  SetSize(kPlacedSize);
  // Told before the sticker is destroyed, so the receiver still gets a live object.
  if (onItemDropped) onItemDropped(this, isValidPlacement);
  if (isValidPlacement) return;
  // Balances the +1 from Setup.
  if (photoBoothUI) photoBoothUI->StickerCountUpdate(-1);
  Destroy(Object());
}

}  // namespace pelluna
