#pragma once

#include <functional>
#include <vector>

#include "core/math/Vector2.h"
#include "engine/physics/RayHit.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class Canvas;
class ScrollView;
class ToolTipController;
class UiRect;
struct PointerEvent;

/// The part of DragHandlerBase that does not depend on what is dragged: it tells a drag from a long press and from
/// scrolling, and makes the copy that is dragged.
class DragHandlerCore : public BaseController,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public PointerDragHandler {
 public:
  static void Describe(Type<DragHandlerCore>& type);

  void OnPointerDown(const Ref<PointerEvent>& event) override;
  void OnPointerUp(const Ref<PointerEvent>& event) override;
  void OnBeginDrag(const Ref<PointerEvent>& event) override;
  void OnDrag(const Ref<PointerEvent>& event) override;
  void OnEndDrag(const Ref<PointerEvent>& event) override;

  void Start() override;
  void Update() override;
  void OnDestroy() override { ClearClone(); }

  /// Pressed, dragged, or dropped and waiting for the target's answer.
  bool IsHeld() const { return pointerDown || cloneToDrag; }

 protected:
  virtual String TooltipText() { return {}; }
  virtual bool CanBeDragged() = 0;
  /// A new object to drag.
  virtual Weak<SceneObject> GetInstantiatedCloneTemplate() = 0;
  /// False leaves the drag to the scroll view around the tile.
  virtual bool OnHandlerDrag(const Ref<PointerEvent>& event) = 0;
  virtual void OnHandlerEndDrag(const Ref<PointerEvent>& event) = 0;
  virtual void ClearClone();
  void InstantiateClone();

  /// Offers what lies under the pointer, first on the canvases and then in the world, until `accepts` takes one.
  /// `hitInfo` is the last hit in the world that was looked at.
  static void SearchUnderPointer(RayHit& hitInfo, const Ref<PointerEvent>& event,
                                 const std::vector<Weak<Canvas>>& canvases,
                                 const std::function<bool(const Weak<SceneObject>&)>& accepts);

  // Both times are on the press timer, which runs five times as fast as the clock.
  float interactionGracePeriod = 0.3f;
  float timeToClick = 1.5f;
  /// In pixels.
  int dragThreshold = 20;

  bool readyToDrag = false;
  /// Set by the subclass, which then disposes of the copy itself.
  bool dragging = false;
  bool pointerDown = false;
  bool interactionInProgress = false;
  float timePointerDown = 0;
  Vector2 startPosition;
  Weak<SceneObject> cloneToDrag;
  /// Where the copy goes; "Canvas" if none.
  Weak<SceneObject> targetParent;
  /// The copy's rectangle, anchored at the lower left: its anchored position is `factor` times a screen point.
  Weak<UiRect> rt;
  float factor = 1;
  std::vector<Weak<Canvas>> localGraphicsRaycaster;
  Weak<ScrollView> parentScroll;
  Weak<ToolTipController> tooltipController;

 private:
  Ref<PointerEvent> pointer;
};

}  // namespace pelluna
