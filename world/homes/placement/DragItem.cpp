/*
 * Makes a copy of an interface element when a drag begins and moves it with the pointer. The press
 * must come first, because it records where the copy appears. The end of the drag looks up a
 * target through the canvases collected with the copy, and then either reports an exit or drops
 * the record.
 */
#include "world/homes/placement/DragItem.h"

#include <utility>

#include "client/shell/dragging/DragHandlerBase.h"
#include "core/diagnostics/Log.h"
#include "engine/physics/RayHit.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace pelluna {

PELLUNA_COMPONENT(DraggedCopy);
PELLUNA_COMPONENT(DragItem);
PELLUNA_COMPONENT(DragPlayerQuestObject);

void DraggedCopy::Describe(Type<DraggedCopy>& type) {
  using Self = DraggedCopy;
  type.Field("targetParent", &Self::targetParent);
}

void DraggedCopy::OnPointerDown(const Ref<PointerEvent>& event) { startPosition = event->position; }

void DraggedCopy::InstantiateCopy() {
  const auto canvas = SceneObject::Find("Canvas");
  // Clears a copy left by an earlier drag, so each source has at most one.
  Destroy(objectToDrag);
  objectToDrag = Instantiate(Object());
  objectToDrag->SetParent(targetParent ? targetParent : canvas, Keep::Local);
  // The copy lies under the pointer and would otherwise catch the hits meant for the target.
  if (const auto image = objectToDrag->GetComponent<Image>()) image->SetHittable(false);
  objectToDrag->SetActive(true);
  localGraphicsRaycaster = canvas->FindAllInChildren<Canvas>();
  // At a scale factor of 2, a pointer x of 300 becomes 150 on the canvas.
  factor = 1 / canvas->GetComponent<Canvas>()->ScaleFactor();
  rt = UiRect::Of(objectToDrag);
  rt->SetPivot({0.5f, 0.5f});
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetSize(UiRect::Of(Object())->Size());
  rt->SetAnchoredPosition(startPosition * factor);
}

void DraggedCopy::OnDrag(const Ref<PointerEvent>& event) {
  if (rt) rt->SetAnchoredPosition(event->position * factor);
}

void DragItem::OnEndDrag(const Ref<PointerEvent>& event) {
  RayHit hit;
  const auto target =
      DragHandlerBase<PlxPlayerItem>::GetCorrectTargetForCategory(data, hit, event, localGraphicsRaycaster);
  if (target) target->OnDragExit(data);
}

void DragPlayerQuestObject::OnEndDrag(const Ref<PointerEvent>& event) {
  RayHit hit;
  const auto target =
      DragHandlerBase<PlxPlayerQuestObject>::GetCorrectTargetForCategory(data, hit, event, localGraphicsRaycaster);
  Log::Info("END DRAG {} {} {}", static_cast<bool>(objectToDrag), static_cast<bool>(target),
            localGraphicsRaycaster.size());
  if (target && objectToDrag) target->OnDrop({data}, 0, hit.point, Quaternion::Identity());
  // Runs with or without a target, and after the drop.
  Destroy(std::exchange(objectToDrag, nullptr));
}

}  // namespace pelluna
