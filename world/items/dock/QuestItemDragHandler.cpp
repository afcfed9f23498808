/*
 * Lets a pointer carry a quest object: while a drag runs, the clone follows the pointer and the
 * target beneath it hears of enter, over and exit. The end of the drag then drops the object,
 * cancels, or takes it out of the dock. Both handlers look the target up anew, and
 * `currentDropTarget` links one drag event to the next.
 */
#include "world/items/dock/QuestItemDragHandler.h"

#include "engine/ui/UiRect.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "world/quests/containers/EmojiDockDataContainer.h"
#include "world/quests/containers/EmojiInventoryDataContainer.h"

namespace pelluna {

PELLUNA_COMPONENT(QuestItemDragHandler);

void QuestItemDragHandler::Initialize(const Ref<PlxPlayerQuestObject>& questObject) {
  data = questObject;
  originContainer = FindInParents<DataContainer>();
}

Weak<SceneObject> QuestItemDragHandler::GetInstantiatedCloneTemplate() {
  const auto copy = Instantiate(Object());
  // The copy has to be given the data itself, and the same call makes it look for a container
  // among its own parents.
  copy->GetComponent<QuestItemDragHandler>()->Initialize(data);
  return copy;
}

bool QuestItemDragHandler::OnHandlerDrag(const Ref<PointerEvent>& event) {
  if (!readyToDrag) return false;
  // The exchange yields the old flag, so the scroll view's own drag is ended by the first event
  // only, not by each one that follows.
  if (!std::exchange(dragging, true) && parentScroll) parentScroll->OnEndDrag(event);
  if (!cloneToDrag) return true;
  rt->SetAnchoredPosition(event->position * factor);

  RayHit hit;
  const auto target = GetCorrectTargetForCategory(data, hit, event, localGraphicsRaycaster, this);
  if (target && target == currentDropTarget) {
    target->OnDragOver(data, cloneToDrag->Position());
    return true;
  }
  // The old target hears of the exit before the new one hears of the enter. Moving from a target
  // to empty space gives an exit alone.
  if (const auto left = std::exchange(currentDropTarget, target)) left->OnDragExit(data);
  if (target) target->OnDragEnter(data, hit.point, hit.normal, nullptr);
  return true;
}

void QuestItemDragHandler::OnHandlerEndDrag(const Ref<PointerEvent>& event) {
  if (!cloneToDrag) return;
  RayHit hit;
  const auto target = GetCorrectTargetForCategory(data, hit, event, localGraphicsRaycaster, this);
  const bool isFromDock = originContainer && originContainer->IsExactly<EmojiDockDataContainer>();
  if (!target) {
    if (isFromDock && originContainer->HaveObject(data->oid))
      originContainer.As<EmojiDockDataContainer>()->RemoveFromDock(data);
  } else if (originContainer && !isFromDock && target.Get() == originContainer->GetDropTarget().Get()) {
    // Released over its own container, the object has not moved, so this is a cancel. An object
    // from the dock never comes here: released over the dock's own target, it is dropped like any
    // other.
    target->OnDropCancel(nullptr);
  } else {
    target->OnDrop({data}, 0, cloneToDrag->Position(), Quaternion::Identity());
  }
  currentDropTarget = nullptr;
  ClearClone();
}

}  // namespace pelluna
