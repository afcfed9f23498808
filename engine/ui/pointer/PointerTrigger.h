#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

/// Offers the presses on its object as events, for content to bind.
class PointerTrigger : public Component,
                       public PointerEnterHandler,
                       public PointerExitHandler,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerClickHandler {
 public:
  static void Describe(Type<PointerTrigger>& type);

  void OnPointerEnter(const Ref<PointerEvent>& event) override { onEnter.Raise(event); }
  void OnPointerExit(const Ref<PointerEvent>& event) override { onExit.Raise(event); }
  void OnPointerDown(const Ref<PointerEvent>& event) override { onDown.Raise(event); }
  void OnPointerUp(const Ref<PointerEvent>& event) override { onUp.Raise(event); }
  void OnPointerClick(const Ref<PointerEvent>& event) override { onClick.Raise(event); }

  BoundEvent<Ref<PointerEvent>> onClick, onDown, onUp, onEnter, onExit;
};

/// The same for drags. It is a class of its own because it takes them away from a scroll view around it.
class DragTrigger : public Component, public PointerDragHandler, public PointerDropHandler {
 public:
  static void Describe(Type<DragTrigger>& type);

  void OnBeginDrag(const Ref<PointerEvent>& event) override { onBeginDrag.Raise(event); }
  void OnDrag(const Ref<PointerEvent>& event) override { onDrag.Raise(event); }
  void OnEndDrag(const Ref<PointerEvent>& event) override { onEndDrag.Raise(event); }
  void OnDrop(const Ref<PointerEvent>& event) override { onDrop.Raise(event); }

  BoundEvent<Ref<PointerEvent>> onDrag, onBeginDrag, onEndDrag, onDrop;
};

}  // namespace pelluna
