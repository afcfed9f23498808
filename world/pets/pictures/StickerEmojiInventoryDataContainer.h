#pragma once

#include "world/quests/containers/EmojiInventoryDataContainer.h"

namespace pelluna {

class Canvas;
class PhotoboothUI;
class Sticker;

/// The booth's strip of stickers: the sticker items among the booth quest's objects, each a tile to drag from.
class StickerEmojiInventoryDataContainer : public EmojiInventoryDataContainer {
 public:
  using Self = StickerEmojiInventoryDataContainer;
  static void Describe(Type<StickerEmojiInventoryDataContainer>& type);

  bool Filter(const QuestObject& object) const override;
  void OnGetQuestItemsDone(QuestItems questItems) override;
  /// None while eight stickers exist.
  Weak<Sticker> CreateSticker(const QuestObject& playerQuestObject);

 private:
  String stickerCategory = "Stickers";
  Weak<Canvas> uiCanvas;
  Weak<PhotoboothUI> photoBoothUI;
};

}  // namespace pelluna
