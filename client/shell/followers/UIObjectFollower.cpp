/*
 * Projects a world position onto the screen in LateUpdate and puts an interface element there.
 * SetUIProperties must come first, since LateUpdate destroys an element that has nothing to
 * follow. ScalingFactor turns screen pixels into canvas units for both the position and the size.
 * Resizing and keeping off the HUD come after the placing, as the latter starts from the position
 * just set.
 */
#include "client/shell/followers/UIObjectFollower.h"

#include <cmath>

#include "client/shell/followers/KeepOffHud.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"

namespace pelluna {

PELLUNA_COMPONENT(UIObjectFollower);

void UIObjectFollower::Describe(Type<UIObjectFollower>& type) {
  using Self = UIObjectFollower;
  type.Field("pivot", &Self::pivot).Field("offset", &Self::offset).Field("resizeOnZoom", &Self::resizeOnZoom);
  type.Field("keepOffHud", &Self::keepOffHud);
}

void UIObjectFollower::SetUIProperties(const Weak<SceneObject>& object) {
  const Weak<SceneObject> canvas = SceneObject::Find("Canvas");
  Object()->SetParent(canvas, Keep::Local);
  Object()->SetAsFirstSibling();
  SetUIProperties(object, canvas->GetComponent<Canvas>(), bounds);
}

void UIObjectFollower::SetUIProperties(const Weak<SceneObject>& object, const Weak<Canvas>& canvas, const Bounds& box) {
  toFollow = object;
  scaler = canvas;
  bounds = box;
  const Weak<UiRect> rect = UiRect::Of(Object());
  // Read before the anchors change and written back after, so the element keeps its size whatever
  // the new anchors do to it.
  initialSize = rect->Size();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetSize(initialSize);
  if (resizeOnZoom) Resize();
}

void UIObjectFollower::SetUIPivot(Vector2 position) {
  if (pivot) pivot->SetAnchoredPosition(position);
}

float UIObjectFollower::ScalingFactor() const { return scaler ? 1 / scaler->ScaleFactor() : 1; }

void UIObjectFollower::LateUpdate() {
  if (!toFollow) return Destroy(Object());
  const Weak<Camera> camera = Camera::Main();
  if (!camera) return;
  // With a canvas scale factor of 2, a point at pixel 800 lands at 400 canvas units.
  UiRect::Of(Object())->SetAnchoredPosition(camera->WorldToScreenPoint(toFollow->Position() + offset).XY() *
                                            ScalingFactor());
  if (resizeOnZoom) Resize();
  if (!keepOffHud) return;
  // Its pivot stands on the point followed, from where it moves as little as it must.
  const Weak<UiRect> parent = Object()->Parent() ? UiRect::Of(Object()->Parent()) : nullptr;
  if (!parent) return;
  const Vector2 followed = Object()->LocalPosition().XY();
  KeepOffHud::Move(*Object(), *parent, followed, bearer ? bearer : toFollow, {}, keptInSight);
  // Moved aside, its tail still points at whom it is for.
  KeepOffHud::AimTail(*Object(), followed, tailRest);
}

void UIObjectFollower::Resize() {
  const Weak<Camera> camera = Camera::Main();
  if (!camera) return;
  // Extents of 2 and 2 give a reach of 4; the height of the box plays no part.
  const float reach = 2 * std::sqrt(bounds.extents.x + bounds.extents.z);
  const Vector3 span =
      camera->WorldToScreenPoint(bounds.center + Vector3::One() * reach) - camera->WorldToScreenPoint(bounds.center);
  const Vector2 size = span.XY() * ScalingFactor();
  // The initial size returns only when both sides fall below it: from 100 by 50, a result of 80 by
  // 40 is replaced, but 80 by 60 stays.
  UiRect::Of(Object())->SetSize(size.x < initialSize.x && size.y < initialSize.y ? initialSize : size);
}

}  // namespace pelluna
