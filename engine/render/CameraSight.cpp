#include "engine/render/CameraSight.h"

#include <algorithm>

#include "core/math/Polygon.h"
#include "engine/render/Camera.h"

namespace pelluna {
namespace {

/// The box around what is left of an area once a part of it is taken away. It shrinks only where that part reaches
/// across the whole area.
Rect Uncovered(Rect area, const Rect& taken) {
  const Rect overlap = area.Intersection(taken);
  if (overlap.IsEmpty()) return area;
  const bool acrossX = overlap.x <= area.x && overlap.XMax() >= area.XMax();
  const bool acrossY = overlap.y <= area.y && overlap.YMax() >= area.YMax();
  if (acrossX && acrossY) return {area.Min(), {}};
  for (const int axis : {0, 1}) {
    if (!(axis == 0 ? acrossY : acrossX)) continue;
    const float low = area.Min()[axis], high = area.Max()[axis];
    Vector2 min = area.Min(), max = area.Max();
    if (overlap.Min()[axis] <= low) {
      min[axis] = overlap.Max()[axis];
    } else if (overlap.Max()[axis] >= high) {
      max[axis] = overlap.Min()[axis];
    }
    area = Rect::FromMinMax(min, max);
  }
  return area;
}

}  // namespace

std::vector<Rect> WipedAfter(const Camera& viewer) {
  std::vector<Rect> wiped;
  if (viewer.target) return wiped;
  const std::vector<Weak<Camera>> cameras = Camera::All();
  const auto after =
      std::find_if(cameras.begin(), cameras.end(), [&](const Weak<Camera>& camera) { return camera.Get() == &viewer; });
  if (after == cameras.end()) return wiped;
  for (auto camera = after + 1; camera != cameras.end(); ++camera) {
    const bool clearsColour = (*camera)->clear == CameraClear::Sky || (*camera)->clear == CameraClear::Color;
    if (!(*camera)->target && clearsColour && !(*camera)->PixelRect().IsEmpty())
      wiped.push_back((*camera)->PixelRect());
  }
  return wiped;
}

std::optional<CameraSight> LastToShow(std::span<const Weak<Camera>> viewers,
                                      std::span<const std::vector<Vector3>> outlines, bool heedWipes) {
  for (auto viewer = viewers.rbegin(); viewer != viewers.rend(); ++viewer) {
    // Only what lies between the camera's near and far clip planes is drawn.
    const Matrix4 toClip = (*viewer)->Projection() * (*viewer)->WorldToView();
    const Rect view = (*viewer)->PixelRect();
    std::optional<Rect> onScreen;
    for (const std::vector<Vector3>& outline : outlines) {
      std::vector<Vector4> corners;
      for (const Vector3& point : outline) corners.push_back(toClip * Vector4(point, 1));
      for (const Vector4 corner : BetweenClipPlanes(std::move(corners))) {
        const Rect dot(view.PointAt((Vector2(corner.x, corner.y) / corner.w + Vector2::One()) / 2), {});
        onScreen = onScreen ? onScreen->Union(dot) : dot;
      }
    }
    if (!onScreen) continue;
    // A camera that clears colour over the picture later hides what this one drew there.
    const std::vector<Rect> wiped = heedWipes ? WipedAfter(**viewer) : std::vector<Rect>();
    Rect visible = onScreen->Intersection(view);
    for (const Rect& part : wiped) visible = Uncovered(visible, part);
    // A point or a line has no area: it is in view where it touches the picture and is not wiped.
    const auto wipedAll = [&](const Rect& part) {
      return part.Contains(onScreen->Min()) && part.Contains(onScreen->Max());
    };
    const bool inView = onScreen->IsEmpty()
                            ? onScreen->x <= view.XMax() && onScreen->XMax() >= view.x && onScreen->y <= view.YMax() &&
                                  onScreen->YMax() >= view.y && std::none_of(wiped.begin(), wiped.end(), wipedAll)
                            : !visible.IsEmpty();
    if (inView) return CameraSight{*viewer, visible};
  }
  return std::nullopt;
}

}  // namespace pelluna
