/*
 * Pages a scroll view element by element. Buttons, bullets and finished drags lead to GoToElement,
 * which clamps the index and has ShowIndex move the view and refresh the buttons and bullets. A
 * change among the content's children only raises a flag, and LateUpdate then calls the subclass's
 * Recount. That sets elementsLength, on which the clamping, the positions and the bullets depend.
 * OnCreate has to run first, since it finds the scroll view and the container.
 */
#include "client/shell/scrolling/ScrollSnap.h"

#include <cmath>
#include <utility>

#include "client/shell/scrolling/ChildrenChangedListener.h"
#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "engine/ui/pointer/PointerTrigger.h"

namespace pelluna {
namespace {

constexpr float kLongestSwipeSeconds = 0.15f;
constexpr float kCurrentElementHandicap = 1.25f;

}  // namespace

PELLUNA_COMPONENT(ScrollSnap);

void ScrollSnap::Describe(Type<ScrollSnap>& type) {
  using Self = ScrollSnap;
  type.Field("content", &Self::content)
      .Field("container", &Self::container)
      .Field("bulletsContainer", &Self::bulletsContainer);
  type.Field("nextButton", &Self::nextButton).Field("previousButton", &Self::previousButton);
  type.Field("snappingDuration", &Self::snappingDuration).Field("allowScrollDrag", &Self::allowScrollDrag);
  type.Field("swipeThreshold", &Self::swipeThreshold);
  type.Operation("NextElement", &Self::NextElement).Operation("PreviousElement", &Self::PreviousElement);
  type.Operation("GoToElement", +[](Self& self, int index) { self.GoToElement(index); });
}

void ScrollSnap::OnCreate() {
  scrollRect = GetComponent<ScrollView>();
  // Passing the content that is already set still subscribes to its changes, because SetContent
  // turns away from an existing listener only when the content is a different one.
  SetContent(content ? content : scrollRect->Content());
  if (!container) container = UiRect::Of(Object());
  if (nextButton) nextButton->onClick.Add(this, &ScrollSnap::NextElement);
  if (previousButton) previousButton->onClick.Add(this, &ScrollSnap::PreviousElement);
}

void ScrollSnap::SetContent(const Weak<UiRect>& value) {
  const Weak<UiRect> previous = std::exchange(content, value);
  if (const Weak<ChildrenChangedListener> listener =
          previous ? previous->GetComponent<ChildrenChangedListener>() : nullptr) {
    listener->ChildrenChanged.RemoveAll(this);
    if (previous != content) Destroy(listener);
  }
  if (!content) return;
  // A listener that is there already belongs to another view, and its changes are not this one's to count.
  if (previous != content && content->GetComponent<ChildrenChangedListener>()) return;
  content->Object()->GetOrAddComponent<ChildrenChangedListener>()->ChildrenChanged.Add(
      this, &ScrollSnap::OnContentTransformChildrenChanged);
}

void ScrollSnap::SetCurrentIndexPosition(int index) {
  if (std::exchange(currentIndex, Clamp(index)) != currentIndex) OnIndexChanged();
}

void ScrollSnap::GoToElement(int index, bool instant, bool notify) {
  if (notify) {
    SetCurrentIndexPosition(index);
  } else {
    // Clamps just as the other branch does, but leaves OnIndexChanged uncalled.
    currentIndex = Clamp(index);
  }
  ShowIndex(instant);
}

void ScrollSnap::ShowIndex(bool instant) {
  SnapScroll(instant);
  UpdateButtons();
  UpdateBullets();
}

float ScrollSnap::PositionOf(int index) const {
  // With five elements the step is 0.25. Index 1 then lies at 0.25 sideways but at 0.75 upright,
  // where the count runs from the bottom and element 0 is at 1.
  return NormalizedStep() * static_cast<float>(std::max(0, vertical ? elementsLength - 1 - index : index));
}

void ScrollSnap::SetPosition(float position) {
  if (vertical) {
    scrollRect->SetVerticalPosition(position);
  } else {
    scrollRect->SetHorizontalPosition(position);
  }
}

int ScrollSnap::GetNearestIndex() const {
  const float position = Along(scrollRect->Position());
  int nearest = 0;
  float shortest = Math::kInfinity;
  for (int i = 0; i < elementsLength; ++i) {
    // With a step of 0.25 and element 0 current, element 1 wins from about 0.111 on instead of
    // from the midpoint at 0.125. On a tie the lower index stays. With no elements the result is
    // 0, which Clamp turns into -1.
    const float distance = std::abs(position - PositionOf(i)) * (i == currentIndex ? kCurrentElementHandicap : 1);
    if (distance >= shortest) continue;
    shortest = distance;
    nearest = i;
  }
  return nearest;
}

void ScrollSnap::SnapScroll(bool instant) {
  // Leftover speed or an older tween would go on moving the view away from the new target, so both
  // end before it is set.
  scrollRect->StopMovement();
  CancelTween();
  const float target = PositionOf(currentIndex);
  if (instant) return SetPosition(target);
  snapping = Tween::Value(this, Along(scrollRect->Position()), target, snappingDuration, &ScrollSnap::SetPosition)
                 .SetEase(Ease::InOutSine);
}

void ScrollSnap::UpdateContentSize() {
  // LateUpdate compares the container with this size to notice when it has been resized.
  knownSize = container->Size();
  // elementsLength may differ from the number of children, so the smaller of the two keeps
  // Child(i) in range.
  for (int i = 0; i < std::min(elementsLength, content->Object()->ChildCount()); ++i) {
    UiRect::Of(content->Object()->Child(i))->SetSize(Axis(), Along(knownSize));
  }
}

void ScrollSnap::UpdateButtons() {
  const auto show = [this](const Weak<Button>& button, bool usable) {
    if (!button) return;
    // A button that leads past either end is hidden.
    button->Object()->SetActive(elementsLength >= 2 && usable);
    button->SetInteractable(usable);
  };
  show(nextButton, currentIndex < elementsLength - 1);
  show(previousButton, currentIndex > 0);
}

void ScrollSnap::UpdateBullets() {
  if (!bulletsContainer) return;
  // The pattern takes up child 0, so a full row has elementsLength + 1 children. With three
  // elements and only the pattern present, AddBullet runs three times. If it fails, for want of a
  // pattern or of a PointerTrigger on it, the whole row is hidden.
  bool shown = elementsLength > 1;
  while (shown && bulletsContainer->ChildCount() <= elementsLength) shown = AddBullet();
  bulletsContainer->Parent()->SetActive(shown);
  if (!shown) return;
  for (int i = 0; i < bulletsContainer->ChildCount() - 1; ++i) {
    const Weak<SceneObject> bullet = bulletsContainer->Child(i + 1);
    // Surplus bullets are hidden rather than destroyed, and serve again when the number of
    // elements grows.
    bullet->SetActive(i < elementsLength);
    bullet->GetComponent<Toggle>()->SetOn(i == currentIndex);
  }
}

bool ScrollSnap::AddBullet() {
  if (bulletsContainer->ChildCount() == 0) return false;
  const Weak<SceneObject> pattern = bulletsContainer->Child(0);
  pattern->SetActive(false);
  if (!pattern->GetComponent<PointerTrigger>()) return false;
  const Weak<SceneObject> bullet = Instantiate(pattern, bulletsContainer);
  // The index is read at the click and not stored with the bullet; 1 is taken off for the pattern
  // in front.
  bullet->GetComponent<PointerTrigger>()->onClick.Add(this,
                                                      [this, bullet] { GoToElement(bullet->SiblingIndex() - 1); });
  bullet->GetComponent<Toggle>()->SetInteractable(true);
  return true;
}

void ScrollSnap::OnBeginDrag(const Ref<PointerEvent>& event) {
  CancelTween();
  swipeTime = Time::Real();
  swipeStart = Along(event->position);
  scrollRect->StopMovement();
  // Hands the scroll view the end of the drag straight away. The start recorded above still lets
  // OnEndDrag turn the gesture into a change of element.
  if (!allowScrollDrag) scrollRect->OnEndDrag(event);
}

void ScrollSnap::OnEndDrag(const Ref<PointerEvent>& event) {
  const float travel = Along(event->position) - swipeStart;
  // Only a quick and long drag counts as a swipe. With the default threshold of 100, a travel of
  // 120 in 0.1 seconds moves on by one element, while the same travel in 0.3 seconds settles on
  // the nearest.
  if (Time::Real() - swipeTime > kLongestSwipeSeconds || std::abs(travel) < swipeThreshold)
    return GoToElement(GetNearestIndex());
  // Upright, a positive travel leads to the next element; sideways, a negative one does, as the
  // content is pulled to the left. At either end GoToElement clamps the result, and the view
  // returns to the element it was on.
  const bool onward = vertical == (travel >= 0);
  GoToElement(currentIndex + (onward ? 1 : -1));
}

void ScrollSnap::LateUpdate() {
  if (!content) return;
  // A recount comes first because the number of elements decides every position. After a mere
  // resize the jump is instant, which also cancels a running tween.
  if (updatedChildren) {
    Recount();
  } else if (container->Size() != knownSize) {
    UpdateContentSize();
    SnapScroll(true);
  }
}

}  // namespace pelluna
