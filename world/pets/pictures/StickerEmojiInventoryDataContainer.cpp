/*
 * Fills the booth's strip with the quest objects of the sticker category and makes the stickers
 * dragged from it. Filter picks the items, the arrival of the quest items looks up the canvas and
 * the booth's interface, and CreateSticker passes both on to each new sticker.
 */
#include "world/pets/pictures/StickerEmojiInventoryDataContainer.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "world/pets/pictures/PhotoboothUI.h"
#include "world/pets/pictures/Sticker.h"

namespace pelluna {

PELLUNA_COMPONENT(StickerEmojiInventoryDataContainer);

void StickerEmojiInventoryDataContainer::Describe(Type<StickerEmojiInventoryDataContainer>& type) {
  type.Field("stickerCategory", &Self::stickerCategory);
}

bool StickerEmojiInventoryDataContainer::Filter(const QuestObject& object) const {
  // An item may have several categories, and one whose name equals stickerCategory is enough.
  return object && object->item && object->item->itemCategories.Any([this](const auto& category) {
    return category && category->name == stickerCategory;
  });
}

void StickerEmojiInventoryDataContainer::OnGetQuestItemsDone(QuestItems questItems) {
  EmojiInventoryDataContainer::OnGetQuestItemsDone(std::move(questItems));
  const auto canvas = UiRect::Of(Object())->RootCanvas();
  uiCanvas = canvas;
  // Until this has run, photoBoothUI is empty and CreateSticker returns null.
  photoBoothUI = FindInScene<PhotoboothUI>();
}

Weak<Sticker> StickerEmojiInventoryDataContainer::CreateSticker(const QuestObject& playerQuestObject) {
  // The limit is tested before anything is instantiated, so a refused drag leaves no object
  // behind.
  if (!photoBoothUI || photoBoothUI->StickerCount() >= PhotoboothUI::kMostStickers) return nullptr;
  const auto made = ::pelluna::Instantiate(Resources::Load<Template>(Sticker::kTemplate));
  const auto sticker = made ? made->GetComponent<Sticker>() : nullptr;
  // Setup comes before the return, so the caller can set images and start the drag on a sticker
  // that knows its canvas and booth.
  if (sticker) sticker->Setup(uiCanvas, photoBoothUI, playerQuestObject->objectId);
  return sticker;
}

}  // namespace pelluna
