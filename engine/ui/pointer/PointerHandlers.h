#pragma once

#include "engine/ui/pointer/PointerEvent.h"

namespace pelluna {

// A component hears of the pointer by deriving from these. An event goes to the object that was hit or else to its
// nearest ancestor with such a handler, and there to every enabled component that has one.

/// Unlike the others, enter and exit reach the object that was hit and all its ancestors.
struct PointerEnterHandler {
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(const Ref<PointerEvent>& event) = 0;
};

struct PointerExitHandler {
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(const Ref<PointerEvent>& event) = 0;
};

struct PointerDownHandler {
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const Ref<PointerEvent>& event) = 0;
};

/// Goes to the object that took the press, wherever the pointer is by now.
struct PointerUpHandler {
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const Ref<PointerEvent>& event) = 0;
};

/// Follows the release, if that was over the pressed object and no drag has begun.
struct PointerClickHandler {
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const Ref<PointerEvent>& event) = 0;
};

struct PointerDragHandler {
  virtual ~PointerDragHandler() = default;
  /// At the press, which may yet become a drag.
  virtual void OnDragPossible(const Ref<PointerEvent>& event) {}
  virtual void OnBeginDrag(const Ref<PointerEvent>& event) {}
  virtual void OnDrag(const Ref<PointerEvent>& event) {}
  virtual void OnEndDrag(const Ref<PointerEvent>& event) {}
};

/// Goes to what lies under the pointer when a drag is released, before the dragged object's OnEndDrag.
struct PointerDropHandler {
  virtual ~PointerDropHandler() = default;
  virtual void OnDrop(const Ref<PointerEvent>& event) = 0;
};

struct PointerWheelHandler {
  virtual ~PointerWheelHandler() = default;
  virtual void OnWheel(const Ref<PointerEvent>& event) = 0;
};

}  // namespace pelluna
