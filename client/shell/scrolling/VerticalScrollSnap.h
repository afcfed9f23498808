#pragma once

#include <optional>

#include "client/shell/scrolling/ScrollSnap.h"
#include "core/object/Event.h"

namespace pelluna {

struct PointerEvent;

/// A wheel of the content's active children. It counts them when they change, or when its owner asks.
class VerticalScrollSnap : public ScrollSnap {
 public:
  VerticalScrollSnap() : ScrollSnap(true) {}
  static void Describe(Type<VerticalScrollSnap>& type);

  float VerticalNormalizedStep() const { return NormalizedStep(); }
  void GoToElementWithoutNotify(int index, bool instant = false) { GoToElement(index, instant, false); }
  void Snaptofirst() { GoToElement(0); }
  void Snaptolast() { GoToElement(elementsLength - 1); }
  /// Counts now, and shows the element at the end of the frame. Raises nothing.
  void UpdateContentTransformChildren(std::optional<int> specificIndex = std::nullopt);

  void OnBeginDrag(const Ref<PointerEvent>& event) override;
  void OnEndDrag(const Ref<PointerEvent>& event) override;
  void LateUpdate() override;

  /// With the element's position counted from the last one.
  Event<Weak<VerticalScrollSnap>, int> OnValueChanged;

 private:
  void Recount() override { UpdateContentTransformChildren(); }
  void OnIndexChanged() override { OnValueChanged.Raise(this, elementsLength - 1 - currentIndex); }
  Routine ShowIndexAtFrameEnd();

  /// Above 0, a flung wheel spins on until it is this slow.
  float minVelocityThreshold = 0;
  bool coasting = false;
  RoutineHandle updateChildrenRoutine;
};

}  // namespace pelluna
