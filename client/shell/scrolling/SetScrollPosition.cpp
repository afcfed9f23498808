/*
 * Turns an element's index and the number of elements into a scroll position and applies it to the
 * scroll view on the same object. Values that arrive through UpdatePosition before Start are only
 * stored, and Start then applies them.
 */
#include "client/shell/scrolling/SetScrollPosition.h"

#include "engine/ui/controls/ScrollView.h"

namespace pelluna {

PELLUNA_COMPONENT(SetScrollPosition);

void SetScrollPosition::Describe(Type<SetScrollPosition>& type) {
  type.Field("elementNo", &SetScrollPosition::elementNo).Field("targetIndex", &SetScrollPosition::targetIndex);
}

void SetScrollPosition::Start() {
  SetPosition();
  started = true;
}

void SetScrollPosition::UpdatePosition(int elementCount, int index) {
  elementNo = elementCount;
  targetIndex = index;
  if (!started) return;
  // Switches an active object off and on again before the jump; an inactive one stays inactive.
  if (Object()->IsActiveSelf()) {
    Object()->SetActive(false);
    Object()->SetActive(true);
  }
  SetPosition();
}

void SetScrollPosition::SetPosition() {
  if (targetIndex <= 0 || elementNo < 2) return;
  // Index 3 of 7 elements gives 3 / 6 = 0.5. At least two elements are needed, or the divisor
  // would be 0.
  const float position = static_cast<float>(targetIndex) / static_cast<float>(elementNo - 1);
  const auto scrollView = GetComponent<ScrollView>();
  if (scrollView->IsHorizontal()) {
    scrollView->SetHorizontalPosition(position);
  } else {
    // A list's first element is at its top, where the vertical position is 1.
    scrollView->SetVerticalPosition(1 - position);
  }
}

}  // namespace pelluna
