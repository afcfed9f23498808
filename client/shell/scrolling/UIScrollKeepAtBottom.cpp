#include "client/shell/scrolling/UIScrollKeepAtBottom.h"

#include "engine/tween/Ease.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layouts.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace pelluna {
namespace {

constexpr float kSlideSeconds = 0.42f;
constexpr float kCloseToEnd = 0.01f;

}  // namespace

PELLUNA_COMPONENT(UIScrollKeepAtBottom);

void UIScrollKeepAtBottom::Describe(Type<UIScrollKeepAtBottom>& type) {
  using Self = UIScrollKeepAtBottom;
  type.Field("atBottom", &Self::atBottom).Field("pauseExecutionOnDrag", &Self::pauseExecutionOnDrag);
  type.Operation("Execute", &Self::Execute).Operation("Stop", &Self::Stop);
}

void UIScrollKeepAtBottom::OnCreate() {
  scroll = GetComponent<ScrollView>();
  scroll->onScrolled.Add(this, &UIScrollKeepAtBottom::OnScrolled);
}

void UIScrollKeepAtBottom::OnEnable() {
  execute = true;
  if (!scroll) return;
  scroll->SetVerticalPosition(AtEnd());
  // A list made just now has no size yet, and so no end to go to: again once the frame has laid it out.
  Stop();
  execution = StartRoutine(JumpToEnd());
}

void UIScrollKeepAtBottom::OnDestroy() {
  Stop();
  if (scroll) scroll->onScrolled.Remove(this, &UIScrollKeepAtBottom::OnScrolled);
  BaseController::OnDestroy();
}

void UIScrollKeepAtBottom::Execute() {
  if (!execute) return;
  Stop();
  if (IsActiveAndEnabled() && scroll && scroll->Content() && scroll->Content()->Object()->IsActive())
    execution = StartRoutine(Keep());
}

void UIScrollKeepAtBottom::Stop() {
  execution.Stop();
  slide.Cancel();
}

Routine UIScrollKeepAtBottom::JumpToEnd() {
  co_await FrameEnd();
  if (scroll && !dragging) scroll->SetVerticalPosition(AtEnd());
}

Routine UIScrollKeepAtBottom::Keep() {
  // The entries just added have no size yet: lay the list out now, so that its end is where it will be.
  Layouts::RebuildNow(Object());
  Layouts::RebuildNow(scroll->Content()->Object());
  co_await NextPhysicsStep();
  co_await FrameEnd();
  if (!scroll) co_return;
  slide =
      Tween::Property(scroll, &ScrollView::VerticalPosition, &ScrollView::SetVerticalPosition, AtEnd(), kSlideSeconds)
          .SetEase(Ease::OutBounce)
          .OnComplete(this, [this] {
            if (!scroll) return;
            // The bounce may leave it a hair short.
            scroll->SetVerticalPosition(AtEnd());
            Layouts::Flush();
          });
}

void UIScrollKeepAtBottom::OnBeginDrag(const Ref<PointerEvent>&) {
  Stop();
  execute = false;
  dragging = true;
}

void UIScrollKeepAtBottom::OnEndDrag(const Ref<PointerEvent>&) {
  dragging = false;
  if (!pauseExecutionOnDrag) execute = true;
}

void UIScrollKeepAtBottom::OnScrolled(Vector2 position) {
  if (!dragging && (atBottom ? position.y <= kCloseToEnd : position.y >= 1 - kCloseToEnd)) execute = true;
}

}  // namespace pelluna
