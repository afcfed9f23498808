#pragma once

#include "world/items/dock/QuestItemDragHandler.h"
#include "world/quests/framework/IQuestData.h"

namespace pelluna {

class Animator;
class ChatController;
class Image;
class LayoutItem;
class QuestPlaceholder;
class UiRect;

/// One emoji tile, in the emoji inventory and in the chat dock's bar. A tap sends the emoji; while the inventory is
/// being edited a tap, or a drag onto the bar, puts it into the bar or takes it out. The bar shows still pictures and
/// the inventory animated models.
class EmojiInventoryButton : public QuestItemDragHandler, public IQuestData {
 public:
  static void Describe(Type<EmojiInventoryButton>& type);
  static constexpr float kExpandedWidth = 1.28f;
  static constexpr float kResizeSeconds = 0.2f;

  void Start() override;
  void OnDestroy() override;

  void SetData(const Ref<PlxPlayerQuestObject>& value) override { Initialize(value); }
  Ref<PlxPlayerQuestObject> GetData() const override { return data; }
  Ref<PlxPlayerQuestObject> GetData() override { return data; }
  void Initialize(const Ref<PlxPlayerQuestObject>& value) override;

  virtual bool IsAnimated() const;
  void OnButtonClick();
  /// Marks an emoji that came less than a day ago, unless `forceOld`.
  void CheckNew(bool forceOld);
  void ExpandLayout();
  void ResetLayout();
  void UpdateSelectionIndicator(int ordinal);
  void SetAsset();
  bool IsValid() const { return isValid; }
  void SetValid(bool value) { isValid = value; }

 protected:
  virtual void AnimEmojiLoadComplete() {}
  virtual void EmojiLoadComplete() {}
  bool CanBeDragged() override;
  Weak<SceneObject> GetInstantiatedCloneTemplate() override;

 private:
  void OnItemUpdated(Ref<PlxPlayerQuestObject> questItem, int change);
  void Follow(bool follow);
  Promise<> LoadLook(Ref<PlxPlayerQuestObject> shown);
  Weak<ChatController> Chat();
  void TweenWidth(float to);

  Ref<PlxPlayerQuestObject> data;
  Weak<Image> image;
  Weak<SceneObject> inventorySelectionIndicator;
  Weak<SceneObject> newIndicator;
  Weak<UiRect> contentContainer;
  float baseWidth = 0;
  Weak<LayoutItem> layout;
  Weak<QuestPlaceholder> container;
  Weak<ChatController> chat;
  List<Weak<Animator>> anim;
  bool isValid = false;
};

}  // namespace pelluna
