/*
 * Counts the active children as elements and can let a flung wheel run on before it snaps. With
 * minVelocityThreshold above 0, OnEndDrag only marks the wheel as coasting, and LateUpdate picks
 * the nearest element once the speed is down to the threshold. Otherwise the base class settles it
 * at once.
 */
#include "client/shell/scrolling/VerticalScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layouts.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace pelluna {

PELLUNA_COMPONENT(VerticalScrollSnap);

void VerticalScrollSnap::Describe(Type<VerticalScrollSnap>& type) {
  using Self = VerticalScrollSnap;
  type.Field("minVelocityThreshold", &Self::minVelocityThreshold);
  type.Operation("Snaptofirst", &Self::Snaptofirst).Operation("Snaptolast", &Self::Snaptolast);
}

void VerticalScrollSnap::UpdateContentTransformChildren(std::optional<int> specificIndex) {
  Layouts::RebuildNow(Object());
  elementsLength = static_cast<int>(std::ranges::count_if(
      content->Object()->ChildList(), [](const Ref<SceneObject>& child) { return child->IsActiveSelf(); }));
  if (specificIndex) currentIndex = Clamp(*specificIndex);
  UpdateContentSize();
  // Replacing the routine that still waits lets several calls within a frame end in a single
  // ShowIndex.
  updateChildrenRoutine.Stop();
  updateChildrenRoutine = StartRoutine(ShowIndexAtFrameEnd());
  updatedChildren = false;
}

Routine VerticalScrollSnap::ShowIndexAtFrameEnd() {
  co_await FrameEnd();
  ShowIndex(true);
}

void VerticalScrollSnap::OnBeginDrag(const Ref<PointerEvent>& event) {
  coasting = false;
  ScrollSnap::OnBeginDrag(event);
}

void VerticalScrollSnap::OnEndDrag(const Ref<PointerEvent>& event) {
  coasting = minVelocityThreshold > 0;
  if (!coasting) ScrollSnap::OnEndDrag(event);
}

void VerticalScrollSnap::LateUpdate() {
  // Read beforehand, because the base class clears the flag by recounting. A coasting wheel isn't
  // snapped in that same pass.
  const bool recounting = updatedChildren;
  ScrollSnap::LateUpdate();
  if (recounting || !coasting || std::abs(scrollRect->Velocity().y) > minVelocityThreshold) return;
  coasting = false;
  GoToElement(GetNearestIndex());
}

}  // namespace pelluna
