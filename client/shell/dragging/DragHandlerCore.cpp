#include "client/shell/dragging/DragHandlerCore.h"

#include <utility>
#include "engine/render/Camera.h"

#include "client/shell/dragging/DropArea.h"
#include "client/shell/hud/ToolTipController.h"
#include "client/shell/nodes/SingletonRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "engine/ui/pointer/PointerHit.h"
#include "world/homes/property/Tile.h"

namespace pelluna {
namespace {

constexpr float kPressTimerSpeed = 5;
/// Brings the copy in front of the models that stand on the canvas.
constexpr float kCloneLift = 300;
/// The least upward part of the normal of a floor, a rug or a yard.
constexpr float kFacingUp = 0.5f;

Ref<Tile> TileOf(const Weak<SceneObject>& object) {
  const auto holder = object->FindInParents<ITileHolder>();
  return holder ? holder->GetTile() : nullptr;
}

}  // namespace

PELLUNA_COMPONENT(DragHandlerCore);

void DragHandlerCore::Describe(Type<DragHandlerCore>& type) {
  using Self = DragHandlerCore;
  type.Field("interactionGracePeriod", &Self::interactionGracePeriod).Field("timeToClick", &Self::timeToClick);
  type.Field("dragThreshold", &Self::dragThreshold).Field("targetParent", &Self::targetParent);
}

void DragHandlerCore::Start() {
  tooltipController = SingletonRegistry::Lookup<ToolTipController>();
  parentScroll = FindInParents<ScrollView>();
}

void DragHandlerCore::Update() {
  if (!pointerDown || !pointer || readyToDrag || interactionInProgress || !CanBeDragged()) return;
  const float pointerDrift = Vector2::Distance(pointer->position, startPosition);
  const auto threshold = static_cast<float>(dragThreshold);
  timePointerDown += kPressTimerSpeed * Time::Delta();
  if (pointerDrift > threshold && timePointerDown > interactionGracePeriod) {
    InstantiateClone();
  } else if (pointerDrift < threshold && timePointerDown > timeToClick) {
    interactionInProgress = true;
    InstantiateClone();
    if (const String text = TooltipText(); !text.IsEmpty() && tooltipController)
      tooltipController->DisplayToolTip(text);
  }
}

void DragHandlerCore::OnPointerDown(const Ref<PointerEvent>& event) {
  pointer = event;
  pointerDown = true;
  timePointerDown = 0;
  startPosition = event->position;
}

void DragHandlerCore::OnPointerUp(const Ref<PointerEvent>&) {
  if (cloneToDrag && !dragging) ClearClone();
  if (tooltipController) tooltipController->KillTip();
  readyToDrag = dragging = pointerDown = interactionInProgress = false;
  timePointerDown = 0;
}

void DragHandlerCore::OnBeginDrag(const Ref<PointerEvent>& event) {
  if (readyToDrag) return;
  timePointerDown = 0;
  if (parentScroll) parentScroll->OnBeginDrag(event);
}

void DragHandlerCore::OnDrag(const Ref<PointerEvent>& event) {
  if (!OnHandlerDrag(event) && parentScroll) parentScroll->OnDrag(event);
}

void DragHandlerCore::OnEndDrag(const Ref<PointerEvent>& event) {
  if (parentScroll) parentScroll->OnEndDrag(event);
  OnHandlerEndDrag(event);
}

void DragHandlerCore::InstantiateClone() {
  const Weak<SceneObject> canvas = SceneObject::Find("Canvas");
  if (!canvas) return;
  ClearClone();
  cloneToDrag = GetInstantiatedCloneTemplate();
  cloneToDrag->SetParent(targetParent ? targetParent : canvas, Keep::Local);
  cloneToDrag->SetActive(true);
  factor = 1 / canvas->GetComponent<Canvas>()->ScaleFactor();
  localGraphicsRaycaster = canvas->FindAllInChildren<Canvas>();

  cloneToDrag->SetLocalPosition(cloneToDrag->LocalPosition() - Vector3(0, 0, kCloneLift));
  rt = UiRect::Of(cloneToDrag);
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetAnchoredPosition(startPosition * factor);
  rt->SetSize(UiRect::Of(Object())->Size());
  readyToDrag = true;
}

void DragHandlerCore::ClearClone() { Destroy(std::exchange(cloneToDrag, nullptr)); }

void DragHandlerCore::SearchUnderPointer(RayHit& hitInfo, const Ref<PointerEvent>& event,
                                         const std::vector<Weak<Canvas>>& canvases,
                                         const std::function<bool(const Weak<SceneObject>&)>& accepts) {
  hitInfo = {};
  if (!event) return;
  for (const Weak<Canvas>& canvas : canvases) {
    if (!canvas) continue;
    for (const PointerHit& hit : canvas->HitsAt(event->position)) {
      if (accepts(hit.object)) return;
    }
  }
  // The interface covers the world, so nothing is dropped through it.
  if (event->hit.isInterface || !event->hit.camera) return;
  DropArea::Reach(true);
  const auto hits = Physics::RaycastAll(event->hit.camera->ScreenPointToRay(event->position));
  DropArea::Reach(false);
  // A wall that stands hides the floors of other tiles behind it, where a ray that passes low along it would
  // otherwise put an item in a room out of sight. Its own tile, whose floor lies behind it as seen from outside, the
  // doors and walls on its line, and what belongs to no tile, as the refusal under the home, stay within reach.
  Ref<Tile> behindWallOf;
  for (const RayHit& hit : hits) {
    hitInfo = hit;
    const Ref<Tile> tile = TileOf(hit.object);
    if (tile && !tile->isVisible) continue;
    if (tile && behindWallOf && tile != behindWallOf && hit.normal.y > kFacingUp) continue;
    if (accepts(hit.object)) return;
    if (!tile || behindWallOf) continue;
    for (const auto& side : hit.object->GetComponents<ISightBlocker>()) {
      if (side->Stands()) behindWallOf = tile;
    }
  }
}

}  // namespace pelluna
