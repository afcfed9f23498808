/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle.
 * SetValue and the pointer go through SetValueSilently, which rounds, clamps and redraws.
 * FractionAt turns a screen point into a normalised value, and OnDrag applies that less the grip
 * that OnPointerDown noted.
 */
#include "engine/ui/controls/Slider.h"

namespace pelluna {
namespace {

// The other axis keeps its anchors. Mirrored, a span of 0 to 0.3 becomes 0.7 to 1.
void SetAnchorsOnAxis(UiRect& rect, int axis, float from, float to, bool mirrored) {
  Vector2 min = rect.AnchorMin();
  Vector2 max = rect.AnchorMax();
  min[axis] = mirrored ? 1 - to : from;
  max[axis] = mirrored ? 1 - from : to;
  rect.SetAnchors(min, max);
}

}  // namespace

PELLUNA_COMPONENT(Slider);

void Slider::Describe(Type<Slider>& type) {
  type.Field("value", &Slider::value).Field("min", &Slider::min).Field("max", &Slider::max);
  type.Field("wholeNumbers", &Slider::wholeNumbers).Field("direction", &Slider::direction);
  type.Field("fill", &Slider::fill).Field("handle", &Slider::handle).Field("onChanged", &Slider::onChanged);
  type.Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueSilently(newValue);
  // Compares what was stored, not what was asked for: 5 on a slider from 0 to 1 that stands at 1
  // raises nothing.
  if (value != before) onChanged.Raise(value);
}

void Slider::SetValueSilently(float newValue) {
  // A stored NaN would differ even from itself, and SetValue would then raise its event at each
  // call.
  value = std::isnan(newValue) ? min : Math::Clamp(wholeNumbers ? Math::Round(newValue) : newValue, min, max);
  ShowValue();
}

void Slider::SetRange(float newMin, float newMax) {
  min = newMin;
  max = newMax;
  SetValue(value);
}

void Slider::SetHandleSize(float fraction) {
  if (Change(handleSize, Math::Clamp01(fraction))) ShowValue();
}

int Slider::Axis() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::IsReversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::ShowValue() const {
  // The handle travels only the track that it leaves free: at size 0.2 a value of 0.5 spans 0.4 to
  // 0.6, and 1 spans 0.8 to 1.
  const float start = NormalizedValue() * (1 - handleSize);
  if (fill) SetAnchorsOnAxis(*fill, Axis(), 0, NormalizedValue(), IsReversed());
  if (handle) SetAnchorsOnAxis(*handle, Axis(), start, start + handleSize, IsReversed());
}

std::optional<float> Slider::FractionAt(Vector2 screenPoint) const {
  const Weak<UiRect> track = handle ? handle->ParentRect() : fill ? fill->ParentRect() : &GetRect();
  const std::optional<Vector2> point = track->ScreenToLocal(screenPoint);
  const Rect area = track->Area();
  // A handle as long as its track has no way to travel, and the division below would be by zero.
  if (!point || area.Size()[Axis()] <= 0 || handleSize >= 1) return std::nullopt;
  const float along = (*point - area.Min())[Axis()] / area.Size()[Axis()];
  // Undoes the placing in ShowValue: 0.5 along the track with a handle of 0.2 gives (0.5 - 0.1) /
  // 0.8 = 0.5.
  return ((IsReversed() ? 1 - along : along) - handleSize / 2) / (1 - handleSize);
}

void Slider::OnEnable() {
  Control::OnEnable();
  SetValueSilently(value);
}

void Slider::OnPointerDown(const Ref<PointerEvent>& event) {
  Control::OnPointerDown(event);
  // A handle that is taken off its middle does not jump.
  const bool onHandle = handle && handle->ContainsScreenPoint(event->position);
  // A handle at 0.5 taken at 0.55 gives a grip of 0.05, which OnDrag subtracts. Off the handle it
  // must be 0 before OnDrag runs, so that the handle's middle comes under the pointer.
  grip = onHandle ? FractionAt(event->position).value_or(0) - NormalizedValue() : 0;
  if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(const Ref<PointerEvent>& event) {
  const std::optional<float> fraction = FractionAt(event->position);
  if (fraction && IsUsable()) SetNormalizedValue(*fraction - grip);
}

}  // namespace pelluna
