/*
 * Refits the camera on each update from the sprite's current world bounds, so a change in the
 * sprite or the screen's shape is taken up.
 */
#include "client/shell/followers/CloudPanelWorldSpace.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace pelluna {

PELLUNA_COMPONENT(CloudPanelWorldSpace);

void CloudPanelWorldSpace::Describe(Type<CloudPanelWorldSpace>& type) {
  using Self = CloudPanelWorldSpace;
  type.Field("cloudPanel", &Self::cloudPanel).Field("panelcamer", &Self::panelcamer).Field("boundary", &Self::boundary);
}

void CloudPanelWorldSpace::Update() {
  const Vector3 panel = cloudPanel->WorldBounds().Size();
  // A flat sprite would divide by zero below; the camera keeps its last size.
  if (panel.y <= 0) return;
  const float screenAspect = Screen::Size().x / Screen::Size().y;
  // The orthographic size is half the height in view. A 20 by 10 panel without a boundary, on a
  // 1.6 screen, gives 1.25 * 10 / 2 = 6.25: 12.5 high and 20 wide.
  panelcamer->orthographicSize = std::max(1.0f, panel.x / panel.y / screenAspect) * (panel.y + boundary) / 2;
}

}  // namespace pelluna
