#pragma once

#include "engine/ui/controls/Control.h"

namespace pelluna {

PELLUNA_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// A number in a range. It moves the anchors of its fill and its handle across their parents.
class Slider : public Control, public PointerDragHandler {
 public:
  Slider() { KeepStillWhenPressed(); }
  static void Describe(Type<Slider>& type);

  float Value() const { return value; }
  /// Clamped to the range.
  void SetValue(float newValue);
  void SetValueSilently(float newValue);
  /// From 0 at the minimum to 1 at the maximum.
  float NormalizedValue() const { return Math::InverseLerp(min, max, value); }
  void SetNormalizedValue(float fraction) { SetValue(Math::Lerp(min, max, fraction)); }
  float Min() const { return min; }
  float Max() const { return max; }
  void SetRange(float newMin, float newMax);
  void SetMin(float newMin) { SetRange(newMin, max); }
  void SetMax(float newMax) { SetRange(min, newMax); }

  Weak<UiRect> FillRect() const { return fill; }
  Weak<UiRect> Handle() const { return handle; }
  /// The share of its track that the handle spans, as that of a scroll bar does.
  void SetHandleSize(float fraction);

  void OnEnable() override;
  void OnPointerDown(const Ref<PointerEvent>& event) override;
  void OnDrag(const Ref<PointerEvent>& event) override;

  BoundEvent<float> onChanged;

 private:
  int Axis() const;
  bool IsReversed() const;
  /// The normalised value that would put the middle of the handle under the pointer; not clamped.
  std::optional<float> FractionAt(Vector2 screenPoint) const;
  void ShowValue() const;

  float value = 0;
  float min = 0;
  float max = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Weak<UiRect> fill;
  Weak<UiRect> handle;

  float handleSize = 0;
  float grip = 0;
};

}  // namespace pelluna
