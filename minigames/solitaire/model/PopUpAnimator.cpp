/*
 * Keeps a stack of windows and slides the top one in or out as Step advances the time. Show and
 * CloseLastWindow start a slide, and one set of animation state serves the whole stack, so a slide
 * still running is cut short first.
 */
#include "minigames/solitaire/model/PopUpAnimator.h"

#include <algorithm>

namespace pelluna::Solitaire {

Vector2 PopUpAnimator::StartPosition(Direction direction) {
  switch (direction) {
    case Direction::FromLeft: return {-2000, 0};
    case Direction::FromRight: return {2000, 0};
    case Direction::FromDown: return {0, -2000};
    case Direction::FromUp: return {0, 2000};
    default: return {0, 0};
  }
}

void PopUpAnimator::Show(int obj, Direction direction, std::function<void()> callback) {
  if (isAnimating) {
    DestroyLastWindow();
    isAnimating = false;
  }
  window.push_back({obj, StartPosition(direction), std::move(callback)});
  if (direction != Direction::Central && direction != Direction::None) {
    isAnimating = isForvard = true;
    animationTime = 0;
  }
}

void PopUpAnimator::CloseLastWindow() {
  if (window.empty()) return;
  if (isAnimating) {
    DestroyLastWindow();
    isAnimating = false;
  }
  if (window.empty()) return;
  // A window without an offset has no edge to slide to, so it goes at once.
  if (window.back().position == Vector2(0, 0)) {
    DestroyLastWindow();
    return;
  }
  isAnimating = true;
  isForvard = false;
  animationTime = 0;
}

void PopUpAnimator::DestroyLastWindow() {
  if (window.empty()) return;
  // Taken off the stack before the calls, so they already see it without this window.
  PopUpData top = std::move(window.back());
  window.pop_back();
  if (onDestroy) onDestroy(top.obj);
  if (top.callback) top.callback();
}

void PopUpAnimator::Step(float seconds) {
  if (!isAnimating || window.empty()) return;
  animationTime = std::min(animationTime + seconds * SPEED, 1.0f);
  if (animationTime < 1) return;
  // Cleared before the window is destroyed, so that a callback which opens another window does not
  // find a slide still running.
  isAnimating = false;
  if (!isForvard) DestroyLastWindow();
}

bool PopUpAnimator::IsPresentWindowInPopUp(int obj) const {
  return std::any_of(window.begin(), window.end(), [obj](const PopUpData& data) { return data.obj == obj; });
}

Vector2 PopUpAnimator::TopPosition() const {
  if (window.empty()) return {};
  const Vector2 offset = window.back().position;
  const float t = isAnimating ? std::clamp(animationTime, 0.0f, 1.0f) : 1;
  // From the left at a quarter of the time, x is -1500 coming in and -500 going out.
  return isForvard || !isAnimating ? (isAnimating ? offset + (Vector2(0, 0) - offset) * t : Vector2(0, 0)) : offset * t;
}

}  // namespace pelluna::Solitaire
