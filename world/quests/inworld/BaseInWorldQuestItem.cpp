/*
 * Reports a collected world item to its quest after a delay. A press on a ClickItem starts
 * Finalize, which waits, commits the item and has the quest remove the object. The finalizing
 * handle marks a pending wait, and OnDestroy uses it to commit early when the object goes first.
 */
#include "world/quests/inworld/BaseInWorldQuestItem.h"

#include "world/quests/framework/QuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(BaseInWorldQuestItem);
PELLUNA_COMPONENT(ClickItem);

void BaseInWorldQuestItem::Initialize(const Weak<QuestController>& owner, PlxOID item) {
  controller = owner;
  itemId = item;
}

void BaseInWorldQuestItem::Initialize(const Weak<QuestController>& owner, PlxOID instance, PlxOID item) {
  Initialize(owner, item);
  itemInstanceId = instance;
}

void BaseInWorldQuestItem::CommitQuestItem() {
  // A quest that has gone, as when it ended while the item waited, has nobody to record the item.
  if (controller && itemInstanceId) {
    controller->AddQuestItem(itemId, 1, {}, itemInstanceId);
  } else if (controller) {
    controller->AddQuestItem(itemId, 1);
  }
  processedItems = true;
}

void BaseInWorldQuestItem::RemoveItem() {
  if (controller) controller->RemoveSpawnedItem(Object());
}

Routine BaseInWorldQuestItem::Finalize() {
  co_await Seconds(kCollectionDelay);
  // Forgotten first, so that the removal below does not report again.
  finalizing = {};
  CommitQuestItem();
  RemoveItem();
}

void BaseInWorldQuestItem::StartCollection() {
  // Only one wait may run. Starting at second 0 and again at second 2 reports the item at second
  // 5, not at 3.
  finalizing.Stop();
  finalizing = StartRoutine(Finalize());
}

void BaseInWorldQuestItem::UnSpawn(bool wait) {
  if (wait) {
    Destroy(Object(), kUnspawnDelay);
  } else {
    Destroy(Object());
  }
}

void BaseInWorldQuestItem::OnDestroy() {
  // An empty handle means that nothing is pending: collection never began, or Finalize has already
  // passed its wait.
  if (!finalizing) return;
  finalizing.Stop();
  finalizing = {};
  if (!processedItems) CommitQuestItem();
}

void ClickItem::Describe(Type<ClickItem>& type) { type.Operation("InRange", &ClickItem::InRange); }

void ClickItem::OnPointerDown(const Ref<PointerEvent>&) {
  // A press out of range leaves clicked unset, so the item can still be collected later; after a
  // valid press, further ones do not restart the wait.
  if (clicked || !inRangeOfPet) return;
  clicked = true;
  StartCollection();
}

}  // namespace pelluna
