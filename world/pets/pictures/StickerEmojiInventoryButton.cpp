/*
 * Turns a loaded emoji tile into the source of draggable stickers. When the picture has loaded,
 * its sprite and those of its child layers are captured; a drag then asks the container in the
 * parents for a sticker, dresses it in those sprites and hands the drag over to it. The tile
 * itself stays where it is.
 */
#include "world/pets/pictures/StickerEmojiInventoryButton.h"

#include "core/diagnostics/Log.h"
#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "world/pets/pictures/Sticker.h"
#include "world/pets/pictures/StickerEmojiInventoryDataContainer.h"

namespace pelluna {

PELLUNA_COMPONENT(StickerEmojiInventoryButton);

void StickerEmojiInventoryButton::Initialize(const Ref<PlxPlayerQuestObject>& value) {
  EmojiInventoryButton::Initialize(value);
  stickerController = FindInParents<StickerEmojiInventoryDataContainer>();
}

void StickerEmojiInventoryButton::Capture(const Weak<SceneObject>& picture) {
  const auto image = picture ? picture->GetComponent<Image>() : nullptr;
  if (!image) return;
  stickerSprite = image->GetSprite();
  childImageList.clear();
  // The search also returns the picture's own image, which stickerSprite already holds, so that
  // one is skipped and the list keeps just the layers above it.
  for (const auto& layer : picture->FindAllInChildren<Image>(Inactive::Include)) {
    if (layer->Object() != picture) childImageList.push_back(layer->GetSprite());
  }
}

void StickerEmojiInventoryButton::EmojiLoadComplete() {
  if (!stickerSprite) Capture(Object()->FindChild("Picture"));
}

void StickerEmojiInventoryButton::AnimEmojiLoadComplete() {
  for (const auto& animator : Object()->FindAllInChildren<Animator>(Inactive::Include)) {
    animator->SetEnabled(false);
    // The first animator whose object has an image supplies the sprite; later ones are still
    // disabled but do not replace it.
    if (stickerSprite) {
      Log::Error("stickerSprite not null");
    } else {
      Capture(animator->Object());
    }
  }
}

void StickerEmojiInventoryButton::OnBeginDrag(const Ref<PointerEvent>& event) {
  if (!stickerController) stickerController = FindInParents<StickerEmojiInventoryDataContainer>();
  const auto sticker = stickerController ? stickerController->CreateSticker(GetData()) : nullptr;
  if (!sticker) return;
  sticker->SetImg(stickerSprite, childImageList);
  // The drag began on the tile, so the event is pointed at the sticker and the sticker's own begin
  // handler is called directly.
  event->dragged = sticker->Object();
  sticker->OnBeginDrag(event);
}

}  // namespace pelluna
