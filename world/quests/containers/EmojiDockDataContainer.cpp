/*
 * Keeps the bar's tiles in step with the ordinals of the quest's objects: above 0 an emoji is in
 * the bar, at 0 it is out. Drops and removals leave the tiles alone; they work out new ordinals
 * and send them with UpdateQuestItems, and the tiles follow through the update handler. That
 * handler adds, refreshes or removes a tile, and asks for a delayed sort when one was added or
 * refreshed.
 */
#include "world/quests/containers/EmojiDockDataContainer.h"

#include <utility>

#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/quests/framework/IQuestData.h"
#include "world/quests/framework/QuestController.h"
#include "world/social/chat/ChatController.h"
#include "world/social/emoji/EmojiInventoryButton.h"

namespace pelluna {

namespace {

Weak<EmojiInventoryButton> ButtonOf(const Weak<SceneObject>& tile) {
  return tile ? tile->GetComponent<EmojiInventoryButton>() : nullptr;
}

}  // namespace

PELLUNA_COMPONENT(EmojiDockDataContainer);

void EmojiDockDataContainer::Initialize(const Weak<QuestController>& controller, bool isNew) {
  DataContainer::Initialize(controller, isNew);
  if (const auto chat = FindInParents<ChatController>()) chat->SetDockDataContainer(this);
}

void EmojiDockDataContainer::OnEnable() {
  DataContainer::OnEnable();
  // The flag is cleared before the call because SortContainer may set it again.
  if (std::exchange(sortWhenShown, false)) SortContainer();
}

void EmojiDockDataContainer::OnDisable() {
  // The handle is filled only while a sort is pending, so a bar hidden at rest asks for no new
  // sort.
  if (std::exchange(sortRoutine, {})) sortWhenShown = true;
}

bool EmojiDockDataContainer::Filter(const QuestObject& object) const { return object && object->ordinal > 0; }

void EmojiDockDataContainer::OnGetQuestItemsDone(QuestItems list) {
  QuestItems sorted = list.Clone();
  // Tiles are created in ordinal order, so the first load needs no sort. Null entries count as 0,
  // come first and are dropped by the filter.
  sorted.SortBy([](const QuestObject& object) { return object ? object->ordinal : 0; });
  for (const QuestObject& object : sorted) {
    if (!Filter(object) || !ContainerValidItem(object) || HaveObject(object->oid)) continue;
    if (const auto button = ButtonOf(Show(object))) button->CheckNew(true);
  }
}

void EmojiDockDataContainer::DataContainerQuestController_OnQuestItemAdded(QuestObject object, int quantity) {
  // Going through the update path means that an added emoji with ordinal 0 gets no tile, and one
  // already shown is refreshed instead of doubled.
  DataContainerQuestController_OnQuestItemUpdated(object, quantity);
}

void EmojiDockDataContainer::DataContainerQuestController_OnQuestItemUpdated(QuestObject object, int) {
  if (!object) return;
  // Checked before validity, so that an object without its item can still be taken out of the bar.
  if (object->ordinal < 1) {
    RemoveObject(object->oid);
    return;
  }
  if (!ContainerValidItem(object)) return;
  Weak<SceneObject> tile = GetObject(object->oid);
  if (tile) {
    if (const auto data = tile->GetComponent<IQuestData>()) data->SetData(object);
  } else {
    tile = Show(object);
  }
  if (const auto button = ButtonOf(tile)) button->CheckNew(true);
  SortContainer();
}

void EmojiDockDataContainer::SortContainer() {
  // Dropping the pending sort restarts the wait: three updates in one frame lead to a single sort.
  if (sortRoutine) StopRoutine(std::exchange(sortRoutine, {}));
  if (!Object()->IsActive()) {
    sortWhenShown = true;
    return;
  }
  sortRoutine = StartRoutine(Sort());
}

Routine EmojiDockDataContainer::Sort() {
  for (int frame = 0; frame < 3; ++frame) co_await FrameEnd();
  // Collected after the wait, so tiles added or removed in the meantime are accounted for.
  List<Weak<SceneObject>> tiles = GetObjects().Where([](const auto& tile) { return static_cast<bool>(tile); });
  tiles.SortBy([](const Weak<SceneObject>& tile) {
    const auto data = tile->GetComponent<IQuestData>();
    return data && data->GetData() ? data->GetData()->ordinal : 0;
  });
  // Sending each tile to the end in ascending order leaves them sorted: tiles standing as 2, 3, 1
  // end as 1, 2, 3.
  for (const Weak<SceneObject>& tile : tiles) tile->SetAsLastSibling();
  // An emptied handle tells OnDisable and SortContainer that no sort is pending.
  sortRoutine = {};
}

void EmojiDockDataContainer::ResizeTiles(bool expanded) {
  for (const Weak<SceneObject>& tile : GetObjects()) {
    if (const auto button = ButtonOf(tile)) expanded ? button->ExpandLayout() : button->ResetLayout();
  }
}

bool EmojiDockDataContainer::OnDragEnter(const QuestObject&, Vector3, Vector3, const Weak<SceneObject>&) {
  ResizeTiles(true);
  return false;
}

bool EmojiDockDataContainer::OnDragExit(const QuestObject&) {
  ResizeTiles(false);
  return false;
}

void EmojiDockDataContainer::OnDropCancel(const Weak<SceneObject>&) { ResizeTiles(false); }

// Renumbers the whole bar around the drop point. With A1 B2 C3 and C dropped between A and B, A is
// on the left and B on the right, so the update holds A1, B3 and C2.
Promise<bool> EmojiDockDataContainer::OnDrop(QuestItems objects, int index, Vector3 point, Quaternion) {
  ResizeTiles(false);
  const QuestObject dropped = index >= 0 && index < objects.Count() ? objects[index] : nullptr;
  if (!ContainerValidItem(dropped)) co_return false;
  const bool moving = HaveObject(dropped->oid);
  // Only an emoji new to the bar needs a free place; with 12 shown, a thirteenth is refused but
  // the 12 can still be rearranged.
  if (!moving && GetCount() >= GetCapacity()) co_return false;
  // Left to right as the bar shows them.
  List<Weak<SceneObject>> tiles = List<Weak<SceneObject>>::Create();
  for (const auto& button : Object()->FindAllInChildren<EmojiInventoryButton>()) tiles.Add(button->Object());
  QuestItems left = QuestItems::Create();
  QuestItems right = QuestItems::Create();
  for (const Weak<SceneObject>& tile : tiles) {
    const auto data = tile->GetComponent<IQuestData>();
    const QuestObject held = data ? data->GetData() : nullptr;
    // The dropped emoji gets its ordinal separately, so counting its old tile as well would give
    // it two places.
    if (!held || held->oid == dropped->oid || !HaveObject(held->oid)) continue;
    (tile->Position().x < point.x ? left : right).Add(held);
  }
  QuestItems updates = QuestItems::Create();
  int ordinal = 0;
  for (const QuestObject& held : left) updates.Add(WithOrdinal(held, ++ordinal));
  const int droppedOrdinal = ++ordinal;
  for (const QuestObject& held : right) updates.Add(WithOrdinal(held, ++ordinal));
  updates.Add(WithOrdinal(dropped, droppedOrdinal));
  co_await questController->UpdateQuestItems(updates);
  co_return true;
}

// Sends only what changes. Taking B out of A1 B2 C3 D4 sends C2, D3 and B0, while A keeps its
// place and is left out.
Promise<> EmojiDockDataContainer::RemoveFromDock(QuestObject object) {
  if (!object || !questController) co_return;
  const int removed = object->ordinal;
  QuestItems updates = QuestItems::Create();
  for (const Weak<SceneObject>& tile : GetObjects()) {
    const auto data = tile ? tile->GetComponent<IQuestData>() : nullptr;
    const QuestObject held = data ? data->GetData() : nullptr;
    if (held && held->oid != object->oid && held->ordinal > removed) updates.Add(WithOrdinal(held, held->ordinal - 1));
  }
  updates.Add(WithOrdinal(object, 0));
  co_await questController->UpdateQuestItems(updates);
}

}  // namespace pelluna
