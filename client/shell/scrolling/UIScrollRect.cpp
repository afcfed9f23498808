/*
 * Decides at the start of a drag whether this view or the other one takes it. The choice stays in
 * scrollingOther until the drag ends, so its moves and its end reach the view that got its
 * beginning, even if the pointer turns.
 */
#include "client/shell/scrolling/UIScrollRect.h"

#include <cmath>
#include <utility>

#include "engine/ui/pointer/PointerEvent.h"

namespace pelluna {

PELLUNA_COMPONENT(UIScrollRect);

void UIScrollRect::Describe(Type<UIScrollRect>& type) { type.Field("otherScrollRect", &UIScrollRect::otherScrollRect); }

Weak<ScrollView> UIScrollRect::OtherScrollRect() const {
  if (!otherScrollRect || (IsHorizontal() && IsVertical())) return nullptr;
  const bool sameAxis =
      (IsVertical() && otherScrollRect->IsVertical()) || (IsHorizontal() && otherScrollRect->IsHorizontal());
  return sameAxis ? nullptr : otherScrollRect;
}

void UIScrollRect::OnBeginDrag(const Ref<PointerEvent>& event) {
  const float sideways = std::abs(event->position.x - event->pressPosition.x);
  const float upright = std::abs(event->position.y - event->pressPosition.y);
  // A drag 30 sideways and 10 upright belongs to a horizontal view, and a vertical one passes it
  // on. Equal distances stay with this view.
  const bool isOwn = (IsHorizontal() && sideways >= upright) || (IsVertical() && upright >= sideways);
  // Without a suitable other view, this one keeps the crosswise drags too.
  scrollingOther = !isOwn && OtherScrollRect();
  if (!scrollingOther) return ScrollView::OnBeginDrag(event);
  otherScrollRect->OnBeginDrag(event);
}

void UIScrollRect::OnDrag(const Ref<PointerEvent>& event) {
  if (!scrollingOther) return ScrollView::OnDrag(event);
  otherScrollRect->OnDrag(event);
}

void UIScrollRect::OnEndDrag(const Ref<PointerEvent>& event) {
  if (!std::exchange(scrollingOther, false)) return ScrollView::OnEndDrag(event);
  otherScrollRect->OnEndDrag(event);
}

}  // namespace pelluna
