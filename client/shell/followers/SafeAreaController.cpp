/*
 * Compares the safe area with the one last applied on each update, and narrows the camera's
 * viewport at one side when it differs.
 */
#include "client/shell/followers/SafeAreaController.h"

#include <algorithm>

#include "core/math/Vector2.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace pelluna {

PELLUNA_COMPONENT(SafeAreaController);

void SafeAreaController::Update() {
  // Turning the device moves the safe area.
  if (Screen::SafeArea() != appliedSafeArea) ValidateViewport();
}

void SafeAreaController::ValidateViewport() {
  // Noted before the camera is looked for, so without one the next try waits for another change.
  appliedSafeArea = Screen::SafeArea();
  const auto camera = GetComponent<Camera>();
  if (!camera) return;
  const Vector2 screen = Screen::Size();
  const float left = appliedSafeArea.Min().x / screen.x;
  const float right = (screen.x - appliedSafeArea.Max().x) / screen.x;
  // Only a screen wider than high is cut, by the larger inset: 100 left and 40 right of 2000 give
  // 0.05, so the view starts at 0.05 and is 0.95 wide.
  const float notch = screen.x > screen.y ? std::max(left, right) : 0;
  camera->viewport = {left >= right ? notch : 0, 0, 1 - notch, 1};
}

}  // namespace pelluna
