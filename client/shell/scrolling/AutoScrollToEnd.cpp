#include "client/shell/scrolling/AutoScrollToEnd.h"

#include <algorithm>

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace pelluna {
namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kStepPerFrame = 0.005f;

}  // namespace

PELLUNA_COMPONENT(AutoScrollToEnd);

void AutoScrollToEnd::OnEnable() {
  myScrollRect = GetComponent<ScrollView>();
  myScrollRect->SetHorizontalPosition(0);
  StartRoutine(Scroll());
}

Routine AutoScrollToEnd::Scroll() {
  co_await Seconds(kStartDelay);
  // Counted here as well as read, because a view that is clamped or whose content fits never reads above 1; another
  // scroll that a press started beside this one moves it on too.
  for (float position = myScrollRect->HorizontalPosition(); position < 1 && !stopScrolling;) {
    position = std::min(std::max(position, myScrollRect->HorizontalPosition()) + kStepPerFrame, 1.0f);
    myScrollRect->SetHorizontalPosition(position);
    co_await FrameEnd();
  }
  reachedTheEnd = true;
}

void AutoScrollToEnd::OnBeginDrag(const Ref<PointerEvent>&) {
  if (!reachedTheEnd) stopScrolling = true;
}

void AutoScrollToEnd::OnEndDrag(const Ref<PointerEvent>&) {
  if (reachedTheEnd) return;
  stopScrolling = false;
  StartRoutine(Scroll());
}

}  // namespace pelluna
