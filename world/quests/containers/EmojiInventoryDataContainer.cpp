/*
 * Fills the inventory with the player's emojis by object number and treats a drop as taking an
 * emoji out of the bar. Since a place in the bar is just an ordinal, the drop sends new ordinals
 * to the quest and leaves the inventory's own tiles as they are.
 */
#include "world/quests/containers/EmojiInventoryDataContainer.h"

#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "world/quests/framework/QuestController.h"
#include "world/social/emoji/EmojiInventoryButton.h"

namespace pelluna {

namespace {

Weak<EmojiInventoryButton> ButtonOf(const Weak<SceneObject>& tile) {
  return tile ? tile->GetComponent<EmojiInventoryButton>() : nullptr;
}

}  // namespace

PELLUNA_COMPONENT(EmojiInventoryDataContainer);

void EmojiInventoryDataContainer::OnGetQuestItemsDone(QuestItems list) {
  QuestItems sorted = list.Clone();
  sorted.SortBy([](const QuestObject& object) { return object ? object->objectId.ObjectNumber() : 0; });
  for (const QuestObject& object : sorted) {
    if (!Filter(object) || !ContainerValidItem(object) || HaveObject(object->oid)) continue;
    if (const auto button = ButtonOf(Show(object))) button->CheckNew(false);
  }
}

bool EmojiInventoryDataContainer::OnDragEnter(const QuestObject&, Vector3, Vector3, const Weak<SceneObject>&) {
  return false;
}

bool EmojiInventoryDataContainer::OnDragExit(const QuestObject&) { return false; }

Promise<bool> EmojiInventoryDataContainer::OnDrop(QuestItems objects, int index, Vector3, Quaternion) {
  const QuestObject dropped = index >= 0 && index < objects.Count() ? objects[index] : nullptr;
  // Ordinal 0 means that the emoji is not in the bar, so there is nothing to take out.
  if (!dropped || dropped->ordinal <= 0) co_return false;
  // The bar closes the gap as when an emoji is taken out of it there, so that no two emojis come to share a place.
  const int removed = dropped->ordinal;
  QuestItems updates = QuestItems::Create();
  // Reads the quest's objects, not the tiles, because this container ignores updates of ordinals.
  // With ordinals 1, 2 and 3, dropping the first sends 2 as 1, 3 as 2 and the dropped one as 0.
  for (const QuestObject& held : co_await questController->GetQuestItems()) {
    if (held && held->oid != dropped->oid && held->ordinal > removed) updates.Add(WithOrdinal(held, held->ordinal - 1));
  }
  updates.Add(WithOrdinal(dropped, 0));
  co_await questController->UpdateQuestItems(updates);
  co_return true;
}

}  // namespace pelluna
