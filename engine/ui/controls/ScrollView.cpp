#include "engine/ui/controls/ScrollView.h"

#include <algorithm>
#include <utility>

#include "engine/ui/canvas/CanvasTree.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/Layouts.h"
#include "engine/ui/pointer/Pointers.h"

namespace pelluna {
namespace {

constexpr float kSpringSeconds = 0.1f;
constexpr float kRestingSpeed = 1;
constexpr float kRestingDistance = 0.01f;
constexpr float kSmallestHandle = 0.1f;

/// How far the content follows a pull past its end: less and less, and never by more than the view's length.
float Stretch(float pull, float viewLength) {
  if (viewLength <= 0) return 0;
  return (1 - 1 / (std::abs(pull) * 0.55f / viewLength + 1)) * viewLength * Math::Sign(pull);
}

/// The box around a rectangle in the space of an ancestor. It holds also while that is scaled to nothing.
Rect AreaIn(const UiRect& rect, const SceneObject* ancestor) {
  Matrix4 transform;
  for (const SceneObject* step = rect.Object().Get(); step && step != ancestor; step = step->ParentPointer()) {
    transform = Matrix4::Trs(step->LocalPosition(), step->LocalRotation(), step->LocalScale()) * transform;
  }
  return CanvasTree::BoxAround(transform, rect.Area());
}

}  // namespace

PELLUNA_COMPONENT(ScrollView);

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("content", &ScrollView::content).Field("horizontal", &ScrollView::horizontal);
  type.Field("vertical", &ScrollView::vertical).Field("ends", &ScrollView::ends).Field("inertia", &ScrollView::inertia);
  type.Property("fitsContent", &ScrollView::FitsContent, &ScrollView::SetFitsContent);
  type.Property("leastSize", &ScrollView::LeastSize, &ScrollView::SetLeastSize);
  type.Property("smallestSize", &ScrollView::SmallestSize, &ScrollView::SetSmallestSize);
  type.Field("glide", &ScrollView::glide).Field("wheelStep", &ScrollView::wheelStep);
  type.Field("horizontalBar", &ScrollView::horizontalBar).Field("verticalBar", &ScrollView::verticalBar);
  type.Field("onScrolled", &ScrollView::onScrolled);
  type.Operation("SetHorizontalPosition", &ScrollView::SetHorizontalPosition);
  type.Operation("SetVerticalPosition", &ScrollView::SetVerticalPosition);
}

Rect ScrollView::ContentArea() const {
  const Rect area = AreaIn(*content, Viewport()->Object().Get());
  const Vector2 missing = Vector2::Max(Viewport()->Size() - area.Size(), Vector2::Zero());
  return {area.Min() - Vector2::Scale(missing, content->Pivot()), area.Size() + missing};
}

Vector2 ScrollView::Overshoot(Vector2 shift) const {
  Vector2 back;
  if (ends == ScrollEnds::Open) return back;
  const Rect view = Viewport()->Area();
  const Rect area = ContentArea();
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    const float allowed = Math::Clamp(shift[axis], (view.Max() - area.Max())[axis], (view.Min() - area.Min())[axis]);
    if (std::abs(allowed - shift[axis]) > kRestingDistance) back[axis] = allowed - shift[axis];
  }
  return back;
}

void ScrollView::MoveContent(Vector2 shift) {
  if (shift != Vector2()) content->SetAnchoredPosition(content->AnchoredPosition() + shift);
}

Vector2 ScrollView::Position() const {
  Vector2 position;
  if (!Viewport()) return position;
  Layouts::Flush();
  const Rect view = Viewport()->Area();
  const Rect area = ContentArea();
  for (const int axis : {0, 1}) {
    const float hidden = (area.Size() - view.Size())[axis];
    if (hidden > kRestingDistance) position[axis] = (view.Min() - area.Min())[axis] / hidden;
    if (wanted[axis]) position[axis] = *wanted[axis];
  }
  return position;
}

void ScrollView::SetPosition(Vector2 position) {
  for (const int axis : {0, 1}) {
    if (Scrolls(axis)) SetPositionOnAxis(axis, position[axis]);
  }
}

void ScrollView::SetPositionOnAxis(int axis, float position) {
  if (!Viewport() || !std::isfinite(position)) return;
  velocity[axis] = 0;
  Layouts::Flush();
  // Content that has not joined its canvas yet is laid out when it does, about its pivot, which would undo a move
  // made now, as a row that is centred in its view and grows both ways.
  if (!content->IsActiveAndEnabled()) {
    if (!wanted[0] && !wanted[1]) Layouts::Settled().Add(this, &ScrollView::PlaceWanted);
    wanted[axis] = position;
    return;
  }
  wanted[axis].reset();
  PlaceOnAxis(axis, position);
}

void ScrollView::PlaceOnAxis(int axis, float position) {
  const Rect view = Viewport()->Area();
  const Rect area = ContentArea();
  Vector2 shift;
  shift[axis] = (view.Min() - area.Min())[axis] - position * (area.Size() - view.Size())[axis];
  MoveContent(shift);
}

void ScrollView::PlaceWanted() {
  if (content && Viewport() && !content->IsActiveAndEnabled()) return;
  Layouts::Settled().RemoveAll(this);
  const auto placing = std::exchange(wanted, {});
  if (!content || !Viewport()) return;
  for (const int axis : {0, 1}) {
    if (placing[axis]) PlaceOnAxis(axis, *placing[axis]);
  }
}

void ScrollView::Reveal(const UiRect& item) {
  if (!Viewport()) return;
  Layouts::Flush();
  const Rect view = Viewport()->Area();
  const Rect area = AreaIn(item, Viewport()->Object().Get());
  Vector2 shift;
  for (const int axis : {0, 1}) {
    if (Scrolls(axis))
      shift[axis] = Math::Clamp(0.0f, (view.Min() - area.Min())[axis], (view.Max() - area.Max())[axis]);
  }
  MoveContent(shift + Overshoot(shift));
  StopMovement();
}

void ScrollView::OnEnable() {
  UiComponent::OnEnable();
  if (horizontalBar) horizontalBar->onChanged.Add(this, &ScrollView::SetHorizontalPosition);
  if (verticalBar) verticalBar->onChanged.Add(this, &ScrollView::SetVerticalPosition);
}

void ScrollView::OnDisable() {
  UiComponent::OnDisable();
  if (horizontalBar) horizontalBar->onChanged.RemoveAll(this);
  if (verticalBar) verticalBar->onChanged.RemoveAll(this);
  dragging = false;
  StopMovement();
}

void ScrollView::OnBeginDrag(const Ref<PointerEvent>& event) {
  const std::optional<Vector2> point = Viewport() ? Viewport()->ScreenToLocal(event->position) : std::nullopt;
  if (!point || !IsActiveAndEnabled()) return;
  dragging = true;
  ++playerMoves;
  pointerStart = *point;
  contentStart = lastOffset = content->AnchoredPosition();
}

void ScrollView::OnDrag(const Ref<PointerEvent>& event) {
  const std::optional<Vector2> point =
      dragging && Viewport() ? Viewport()->ScreenToLocal(event->position) : std::nullopt;
  if (!point) return;
  Vector2 shift = contentStart + (*point - pointerStart) - content->AnchoredPosition();
  const Vector2 back = Overshoot(shift);
  for (const int axis : {0, 1}) {
    const float give = ends == ScrollEnds::Elastic ? Stretch(back[axis], Viewport()->Size()[axis]) : 0;
    shift[axis] = Scrolls(axis) ? shift[axis] + back[axis] - give : 0;
  }
  MoveContent(shift);
}

void ScrollView::OnWheel(const Ref<PointerEvent>& event) {
  if (!Viewport()) return;
  ++playerMoves;
  // Most mice have one wheel, which also serves a list that scrolls sideways only.
  const Vector2 notches = vertical ? -event->wheel : Vector2(event->wheel.y - event->wheel.x, 0);
  const Vector2 shift(horizontal ? notches.x * wheelStep : 0, notches.y * wheelStep);
  // A view whose content all shows along the way that the wheel would move it leaves the wheel to the view around it,
  // as a row of a few cards in a list of rows.
  if (!HidesAlong(shift)) {
    if (const Weak<SceneObject> parent = Object()->Parent())
      Pointers::Send(Pointers::FindHandler<PointerWheelHandler>(parent), &PointerWheelHandler::OnWheel, event);
    return;
  }
  MoveContent(shift + Overshoot(shift));
  StopMovement();
}

bool ScrollView::HidesAlong(Vector2 shift) const {
  Layouts::Flush();
  const Vector2 hidden = ContentArea().Size() - Viewport()->Size();
  for (const int axis : {0, 1}) {
    if (shift[axis] != 0 && hidden[axis] > kRestingDistance) return true;
  }
  return false;
}

void ScrollView::Coast(float seconds) {
  const Vector2 back = Overshoot({});
  Vector2 shift;
  for (const int axis : {0, 1}) {
    float& speed = velocity[axis];
    if (ends == ScrollEnds::Elastic && back[axis] != 0) {
      shift[axis] = Math::SmoothDamp(0, back[axis], speed, kSpringSeconds, seconds);
    } else {
      speed *= std::pow(glide, seconds);
      if (!inertia || !Scrolls(axis) || std::abs(speed) < kRestingSpeed) speed = 0;
      shift[axis] = speed * seconds;
    }
  }
  if (ends == ScrollEnds::Clamped) {
    const Vector2 stop = Overshoot(shift);
    shift += stop;
    velocity = {stop.x == 0 ? velocity.x : 0, stop.y == 0 ? velocity.y : 0};
  }
  MoveContent(shift);
}

void ScrollView::SetFitsContent(bool value) {
  if (Change(fitsContent, value)) InvalidateLayout();
}

void ScrollView::SetLeastSize(Vector2 value) {
  if (Change(leastSize, value)) InvalidateLayout();
}

std::optional<float> ScrollView::LeastLength(int axis) const {
  if (!fitsContent || !Scrolls(axis) || !Viewport() || leastSize[axis] <= 0) return std::nullopt;
  const std::optional<float> wanted = axis == 0 ? ContentWidth() : ContentHeight(GetRect().Area().width);
  return std::min(wanted.value_or(0), leastSize[axis]);
}

void ScrollView::SetSmallestSize(Vector2 value) {
  if (Change(smallestSize, value)) InvalidateLayout();
}

std::optional<float> ScrollView::SmallestLength(int axis) const {
  const std::optional<float> least = LeastLength(axis);
  if (!least || smallestSize[axis] <= 0) return least;
  return std::min(*least, smallestSize[axis]);
}

std::optional<float> ScrollView::BarestLength(int axis) const {
  return LeastLength(axis) ? std::optional<float>(0) : std::nullopt;
}

std::optional<float> ScrollView::ContentWidth() const {
  if (!fitsContent || !horizontal || !Viewport()) return std::nullopt;
  // Whatever the viewport leaves at the sides of the view is wanted as well.
  const float inset = GetRect().Area().width - Viewport()->Area().width;
  return Layouts::PreferredWidth(*content) + inset;
}

std::optional<float> ScrollView::ContentHeight(float width) const {
  if (!fitsContent || !vertical || !Viewport()) return std::nullopt;
  const float inset = GetRect().Area().height - Viewport()->Area().height - lineTrim;
  return Layouts::PreferredHeight(*content, width) + inset;
}

void ScrollView::TrimToLines() {
  const Weak<UiRect> view = Viewport();
  if (!view) return;
  const float room = view->Area().height + lineTrim;
  float trim = 0;
  if (vertical && !horizontal && content->IsActiveAndEnabled() && content->Area().height > room + kRestingDistance) {
    // The texts that scroll: the content itself, or those that it stacks, such as what a thing is and what it does.
    // Content that draws anything else, as a list of rows with their pictures, ends where its own parts end.
    std::vector<Weak<Label>> texts = content->FindAllInChildren<Label>();
    const std::vector<Weak<Graphic>> drawn = content->FindAllInChildren<Graphic>();
    if (drawn.size() != texts.size()) texts.clear();
    // Each line, from the top of the content, where the view shows it first, down to its head and its foot.
    struct Span {
      float head;
      float foot;
      size_t text;
    };
    std::vector<Span> spans;
    // Each text's rectangle is in its own space: its top is found below the content's by where the two stand.
    const auto topOf = [](const UiRect& rect) { return rect.WorldCorners()[1].y; };
    const float scale =
        content->Area().height > 0 ? (topOf(*content) - content->WorldCorners()[0].y) / content->Area().height : 1;
    for (size_t index = 0; index < texts.size(); ++index) {
      const Label& text = *texts[index];
      if (!text.IsActiveAndEnabled() || scale <= 0) continue;
      const float below = (topOf(*content) - topOf(text.GetRect())) / scale;
      const float top = text.GetRect().Area().YMax();
      for (const TextLayout::Line& line : text.Arranged().lines)
        spans.push_back({below + top - line.area.YMax(), below + top - line.area.y, index});
    }
    // The view ends at the lowest foot within its room that runs through no line of another text beside it; the
    // lines of one text may touch, as a close line spacing sets them.
    float shown = 0;
    for (const Span& end : spans) {
      if (end.foot > room + kRestingDistance || end.foot <= shown) continue;
      const bool cuts = std::any_of(spans.begin(), spans.end(), [&](const Span& other) {
        return other.text != end.text && other.head < end.foot - kRestingDistance &&
               other.foot > end.foot + kRestingDistance;
      });
      if (!cuts) shown = end.foot;
    }
    if (shown > 0) trim = room - shown;
  }
  if (std::abs(trim - lineTrim) <= kRestingDistance) return;
  const Vector2 raise(0, trim - lineTrim);
  view->SetLowerOffset(view->LowerOffset() + raise);
  // A bar that runs along the view ends with it, so that its length is that of the text that shows.
  if (verticalBar && verticalBar->GetRect().AnchorMin().y != verticalBar->GetRect().AnchorMax().y)
    verticalBar->GetRect().SetLowerOffset(verticalBar->GetRect().LowerOffset() + raise);
  lineTrim = trim;
}

void ScrollView::OnResized() {
  TrimToLines();
  // A view laid out in the frame that made it is drawn before its first LateUpdate: its bars are judged now, so that
  // one that it does not need never shows, as beside a short message that has just opened.
  if (Viewport() && content->IsActiveAndEnabled()) {
    const Rect view = Viewport()->Area();
    const Rect area = ContentArea();
    ShowBar(horizontalBar, 0, view, area);
    ShowBar(verticalBar, 1, view, area);
  }
  Layouts::Settled().Remove(this, &ScrollView::KeepWithinEnds);
  Layouts::Settled().Add(this, &ScrollView::KeepWithinEnds);
}

// A view that changed size, as when the screen turns, leaves its content past an end that nobody pulled it to: it is
// put back once the interface around it has been laid out, before it is drawn, rather than spring back frames later.
void ScrollView::KeepWithinEnds() {
  Layouts::Settled().Remove(this, &ScrollView::KeepWithinEnds);
  if (dragging || !Viewport() || !content->IsActiveAndEnabled()) return;
  const Vector2 back = Overshoot({});
  MoveContent(back);
  velocity = {back.x == 0 ? velocity.x : 0, back.y == 0 ? velocity.y : 0};
}

void ScrollView::LateUpdate() {
  if (!Viewport()) return;
  Layouts::Flush();
  TrimToLines();
  const float seconds = Time::UnscaledDelta();
  if (!dragging) {
    Coast(seconds);
  } else if (inertia && seconds > 0) {
    velocity = Vector2::Lerp(velocity, (content->AnchoredPosition() - lastOffset) / seconds, seconds * 10);
  }
  lastOffset = content->AnchoredPosition();
  // Content that grew or shrank asks for a new share of the room, and takes it before the bars are judged: judged
  // against the old room, a text that fits would show a bar for a frame, as a message's does while it pops in.
  if (Change(lastContentSize, content->Area().Size()) && fitsContent) {
    InvalidateLayout();
    Layouts::Flush();
    TrimToLines();
  }

  const bool moved = Change(lastContentArea, ContentArea());
  if (!Change(lastViewArea, Viewport()->Area()) && !moved) return;
  ShowBar(horizontalBar, 0, lastViewArea, lastContentArea);
  ShowBar(verticalBar, 1, lastViewArea, lastContentArea);
  onScrolled.Raise(Position());
}

void ScrollView::ShowBar(const Weak<Slider>& bar, int axis, const Rect& view, const Rect& area) const {
  if (!bar) return;
  const float shown = view.Size()[axis];
  const float whole = area.Size()[axis];
  const bool needed = Scrolls(axis) && whole > shown + kRestingDistance;
  bar->Object()->SetActive(needed);
  if (!needed) return;
  bar->SetHandleSize(std::max(shown / whole, kSmallestHandle));
  bar->SetValueSilently(Position()[axis]);
}

}  // namespace pelluna
