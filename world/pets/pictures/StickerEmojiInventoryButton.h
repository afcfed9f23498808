#pragma once

#include "world/social/emoji/EmojiInventoryButton.h"

namespace pelluna {

class Sprite;
class StickerEmojiInventoryDataContainer;

/// A tile of the booth's sticker strip. Dragging it makes a new sticker, which the drag then carries.
class StickerEmojiInventoryButton : public EmojiInventoryButton {
 public:
  using Self = StickerEmojiInventoryButton;
  static void Describe(Type<StickerEmojiInventoryButton>& type) {}

  bool IsAnimated() const override { return false; }
  void Initialize(const Ref<PlxPlayerQuestObject>& value) override;
  void OnBeginDrag(const Ref<PointerEvent>& event) override;
  void OnDrag(const Ref<PointerEvent>& event) override {}
  void OnEndDrag(const Ref<PointerEvent>& event) override {}

 protected:
  void EmojiLoadComplete() override;
  void AnimEmojiLoadComplete() override;

 private:
  void Capture(const Weak<SceneObject>& picture);

  Weak<StickerEmojiInventoryDataContainer> stickerController;
  Ref<Sprite> stickerSprite;
  std::vector<Ref<Sprite>> childImageList;
};

}  // namespace pelluna
