/*
 * Each LateUpdate runs Execute, which scales the target to the largest size that fits its parent,
 * up to maxScale, and then places the object at the side or corner that contentPivot names.
 * Fitting starts from the scale stored in OnCreate, not the present one, so repeated runs do not
 * compound.
 */
#include "client/shell/widgets/UIScaleFit.h"

#include <algorithm>

#include "engine/ui/UiRect.h"

namespace pelluna {
namespace {

// A limit of zero or less means no limit.
float Limited(float value, float limit) { return limit > 0 ? std::min(value, limit) : value; }

}  // namespace

PELLUNA_COMPONENT(UIScaleFit);

void UIScaleFit::Describe(Type<UIScaleFit>& type) {
  using Self = UIScaleFit;
  type.Field("parentRectTransform", &Self::parentRectTransform)
      .Field("targetTransform", &Self::targetTransform)
      .Field("contentPivot", &Self::contentPivot)
      .Field("runOnlyOnce", &Self::runOnlyOnce)
      .Field("maxScale", &Self::maxScale);
  type.Operation("Execute", &Self::Execute).Operation("Reset", &Self::Reset);
}

void UIScaleFit::OnCreate() { scale = Object()->LocalScale(); }

void UIScaleFit::LateUpdate() {
  // Switched off before the work, which still runs this once.
  if (runOnlyOnce) SetEnabled(false);
  Execute();
}

Weak<UiRect> UIScaleFit::TargetTransform() {
  if (!targetTransform) targetTransform = UiRect::Of(Object());
  return targetTransform;
}

void UIScaleFit::Reset() { Object()->SetLocalScale(scale); }

void UIScaleFit::Execute() {
  const Weak<UiRect> target = TargetTransform();
  if (!parentRectTransform && target->Object()->Parent()) {
    parentRectTransform = target->Object()->Parent()->GetComponent<UiRect>();
  }
  const Weak<UiRect> parent = parentRectTransform;
  if (!parent) return;
  const float tw = target->Width(), th = target->Height();
  const float pw = parent->Width(), ph = parent->Height();
  // Nothing fits into, or out of, a rectangle without room.
  if (tw <= 0 || th <= 0 || pw <= 0 || ph <= 0 || scale.x == 0 || scale.y == 0) return;

  const float rw = pw / (tw * scale.x);
  const float rh = ph / (th * scale.y);
  // The left side is the height the target would have if it filled the parent's width. For 200 by
  // 100 in 400 by 300 that is 200, which fits, so r is 2 and not 3.
  const float r = pw * th * scale.y / (tw * scale.x) <= ph ? rw : rh;
  const Vector3 fitted(Limited(scale.x * r, maxScale), Limited(scale.y * r, maxScale), Limited(scale.z * r, maxScale));
  // Changes shorter than 0.00001 are skipped, so rounding alone does not raise onScaleChange. The
  // position below is still set each time.
  if (!lastScale || (fitted - *lastScale).SqrMagnitude() >= 1e-10f) {
    target->Object()->SetLocalScale(fitted);
    lastScale = fitted;
    onScaleChange.Raise(fitted);
  }

  // The size after the limit: with maxScale 1.5 the same target becomes 300 by 150, and Top lifts
  // its middle by 150 - 75 = 75.
  const float width = Limited(r * scale.x, maxScale) * tw;
  const float height = Limited(r * scale.y, maxScale) * th;
  float vertical = 0, horizontal = 0;
  switch (contentPivot) {
    case Pivot::TopLeft:
    case Pivot::Top:
    case Pivot::TopRight: vertical = ph / 2 - height / 2; break;
    case Pivot::BottomLeft:
    case Pivot::Bottom:
    case Pivot::BottomRight: vertical = height / 2 - ph / 2; break;
    default: break;
  }
  switch (contentPivot) {
    case Pivot::TopLeft:
    case Pivot::Left:
    case Pivot::BottomLeft: horizontal = width / 2 - pw / 2; break;
    case Pivot::TopRight:
    case Pivot::Right:
    case Pivot::BottomRight: horizontal = pw / 2 - width / 2; break;
    default: break;
  }
  // Measured from the middle of the parent, in its own units, so that a scaled canvas places it alike; a pivot off
  // the middle of the rectangle moves the object by as much, so that the rectangle itself lands there.
  const Vector2 middle = parent->Area().Center();
  // Zero for a central pivot. With the pivot on the left edge it is -0.5, which moves a 300 wide
  // target's object 150 to the left.
  const Vector2 pivot = target->Pivot() - Vector2(0.5f, 0.5f);
  Object()->SetPosition(parent->Object()->TransformPoint(
      {middle.x + horizontal + pivot.x * width, middle.y + vertical + pivot.y * height, 0}));
}

}  // namespace pelluna
