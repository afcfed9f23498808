/*
 * Shows one quest item as an emoji tile, loads its look and decides what a tap or a drag does with
 * it. Initialize takes the item, listens to the quest controller of the enclosing QuestPlaceholder
 * and starts SetAsset, which loads a model or a still picture in the background. isValid turns
 * true once that look is in place, and OnButtonClick sends nothing while it is false. During
 * editing, a tap in the inventory asks for a new ordinal instead, and the quest's update event
 * brings the result back to the selection indicator.
 */
#include "world/social/emoji/EmojiInventoryButton.h"

#include "client/session/PibbTime.h"
#include "client/shell/assets/DownloadManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutItem.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/quests/containers/EmojiDockDataContainer.h"
#include "world/quests/containers/EmojiInventoryDataContainer.h"
#include "world/quests/framework/QuestController.h"
#include "world/quests/framework/QuestPlaceholder.h"
#include "world/social/chat/ChatController.h"

namespace pelluna {

PELLUNA_COMPONENT(EmojiInventoryButton);

void EmojiInventoryButton::Describe(Type<EmojiInventoryButton>& type) {
  using Self = EmojiInventoryButton;
  type.Field("image", &Self::image)
      .Field("inventorySelectionIndicator", &Self::inventorySelectionIndicator)
      .Field("newIndicator", &Self::newIndicator)
      .Field("contentContainer", &Self::contentContainer);
  type.Operation("OnButtonClick", &Self::OnButtonClick);
}

// The width measured here is the base that ExpandLayout and ResetLayout both work from.
void EmojiInventoryButton::Start() {
  QuestItemDragHandler::Start();
  layout = Object()->GetOrAddComponent<LayoutItem>();
  baseWidth = UiRect::Of(Object())->Width();
  layout->SetPreferredWidth(baseWidth);
}

void EmojiInventoryButton::OnDestroy() {
  Follow(false);
  QuestItemDragHandler::OnDestroy();
}

Weak<ChatController> EmojiInventoryButton::Chat() {
  if (!chat) chat = SingletonRegistry::Lookup<ChatController>();
  return chat;
}

// Does nothing while the container or its quest controller is missing.
void EmojiInventoryButton::Follow(bool follow) {
  if (!container || !container->GetQuestController()) return;
  auto& updated = container->GetQuestController()->OnQuestItemUpdated;
  follow ? updated.Add(this, &EmojiInventoryButton::OnItemUpdated)
         : updated.Remove(this, &EmojiInventoryButton::OnItemUpdated);
}

void EmojiInventoryButton::Initialize(const Ref<PlxPlayerQuestObject>& value) {
  QuestItemDragHandler::Initialize(value);
  data = value;
  // The old subscription has to go before container is replaced, since Follow reaches the event
  // through that field. On a repeated call with the same container this also keeps the handler
  // from being added twice.
  Follow(false);
  container = FindInParents<QuestPlaceholder>();
  Follow(true);
  UpdateSelectionIndicator(data ? data->ordinal : 0);
  chat = SingletonRegistry::Lookup<ChatController>();
  SetAsset();
}

// A tile without an origin container counts as animated.
bool EmojiInventoryButton::IsAnimated() const {
  return !(OriginContainer() && OriginContainer()->IsExactly<EmojiDockDataContainer>());
}

void EmojiInventoryButton::SetAsset() {
  if (!data || !data->item) return;
  // The promise is not awaited, so SetAsset returns before the look has arrived.
  LoadLook(data);
}

// The item is taken by value so that the coroutine holds its own reference across the awaits,
// whatever data points to by then.
Promise<> EmojiInventoryButton::LoadLook(Ref<PlxPlayerQuestObject> shown) {
  const Ref<PlxAsset> model = IsAnimated() ? DownloadManager::FirstAsset(shown->item, AssetKinds::kTemplate) : nullptr;
  if (model) {
    Ref<Template> look;
    try {
      look = co_await DownloadManager::LoadAsset<Template>(model);
    } catch (...) {
      // The still picture stands in for a model that did not load.
    }
    if (look && contentContainer) {
      const Weak<SceneObject> made = Instantiate(look, contentContainer->Object());
      const Weak<UiRect> rect = UiRect::Of(made);
      // Anchors at opposite corners with no extra size stretch the model over the whole of
      // contentContainer.
      rect->SetAnchors({0, 0}, {1, 1});
      rect->SetExtraSize({0, 0});
      made->SetLocalPosition({0, 0, 0});
      anim = List<Weak<Animator>>(made->FindAllInChildren<Animator>(Inactive::Include));
      isValid = true;
      AnimEmojiLoadComplete();
    } else if (image) {
      image->Object()->SetActive(true);
    }
    co_return;
  }
  if (!image) co_return;
  const Ref<PlxAsset> asset = co_await DownloadManager::LoadImage(shown->item, image);
  if (!asset) co_return;
  isValid = true;
  image->Object()->SetActive(true);
  EmojiLoadComplete();
}

// An ordinal from 1 up is a place in the bar and 0 means none. Tiles outside the inventory
// container leave their indicator alone.
void EmojiInventoryButton::UpdateSelectionIndicator(int ordinal) {
  if (!inventorySelectionIndicator || !OriginContainer() ||
      !OriginContainer()->IsExactly<EmojiInventoryDataContainer>())
    return;
  inventorySelectionIndicator->SetActive(ordinal > 0);
}

void EmojiInventoryButton::OnItemUpdated(Ref<PlxPlayerQuestObject> questItem, int) {
  // The event belongs to the whole quest, so updates for other items arrive here too and are
  // dropped by oid.
  if (questItem && data && questItem->oid == data->oid) UpdateSelectionIndicator(questItem->ordinal);
}

void EmojiInventoryButton::CheckNew(bool forceOld) {
  if (!newIndicator) return;
  if (forceOld) return newIndicator->SetActive(false);
  if (!data || !data->createDate) return;
  // An emoji that came 23 hours ago is marked, one that came exactly 24 hours ago is not.
  newIndicator->SetActive(PibbTime::Time() - *data->createDate < TimeSpan::FromDays(1));
}

void EmojiInventoryButton::OnButtonClick() {
  const auto controller = Chat();
  if (controller && controller->IsEmojiInventoryEditing() && OriginContainer() &&
      OriginContainer()->IsExactly<EmojiInventoryDataContainer>()) {
    if (!data) return;
    if (data->ordinal >= 1) {
      if (const auto dock = controller->GetEmojiDockDataContainer()) dock->RemoveFromDock(data);
    } else if (OriginContainer()->ContainerValidItem(data) &&
               controller->SetEmojisCount() < controller->MaxSetEmojisCount()) {
      // The emoji goes to the end of the bar: with 3 set and a maximum of 5 it asks for ordinal 4.
      // With 5 of 5 set the check above fails and the tap changes nothing.
      if (const auto quest = OriginContainer()->GetQuestController())
        quest->UpdateQuestItems({DataContainer::WithOrdinal(data, controller->SetEmojisCount() + 1)});
    }
    // Edit taps end here, so that arranging the bar does not also send the emoji.
    return;
  }
  if (!isValid || !data) return;
  const String id(std::to_string(data->objectId.ToLong()));
  if (controller) return controller->ChatMsgSelected(id);
  Object()->SendUp("ChatMsgSelected", id);
}

bool EmojiInventoryButton::CanBeDragged() {
  const auto controller = Chat();
  return controller && controller->IsEmojiInventoryEditing() &&
         !(inventorySelectionIndicator && inventorySelectionIndicator->IsActiveSelf());
}

Weak<SceneObject> EmojiInventoryButton::GetInstantiatedCloneTemplate() {
  const Weak<SceneObject> copy = Instantiate(Object());
  const auto button = copy->GetComponent<EmojiInventoryButton>();
  button->Initialize(data);
  // Has to follow Initialize, which may switch the indicator on.
  if (button->inventorySelectionIndicator) button->inventorySelectionIndicator->SetActive(false);
  if (newIndicator && button->newIndicator) button->newIndicator->SetActive(false);
  return copy;
}

// The new tween starts from the width reached so far, so turning back halfway does not jump. With
// a baseWidth of 100, expanding ends at 128.
void EmojiInventoryButton::TweenWidth(float to) {
  if (!layout) return;
  Tween::Cancel(Object());
  const float from = layout->PreferredWidth().value_or(baseWidth);
  Tween::Value(this, from, to, kResizeSeconds, [this](float width) {
    if (layout) layout->SetPreferredWidth(width);
  }).SetEase(Ease::OutSine);
}

void EmojiInventoryButton::ExpandLayout() { TweenWidth(baseWidth * kExpandedWidth); }
void EmojiInventoryButton::ResetLayout() { TweenWidth(baseWidth); }

}  // namespace pelluna
