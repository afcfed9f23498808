/*
 * Keeps one screen state for the whole program behind static calls.
 */
#include "engine/input/Screen.h"

#include <algorithm>
#include <optional>

namespace pelluna {
namespace {

struct State {
  int width = 1280;
  int height = 720;
  float dpi = 96;
  std::optional<Rect> safeArea;
};

State state;

}  // namespace

int Screen::Width() { return state.width; }
int Screen::Height() { return state.height; }
Vector2 Screen::Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
Rect Screen::SafeArea() { return state.safeArea.value_or(Rect{0, 0, Size().x, Size().y}); }
float Screen::Dpi() { return state.dpi; }

void Screen::SetSize(int width, int height) {
  // Neither side falls below 1: SetSize(0, 600) gives 1 by 600, so dividing by a side stays
  // defined.
  state.width = std::max(width, 1);
  state.height = std::max(height, 1);
  // The old area belonged to the old size, so SetSafeArea has to come after SetSize.
  state.safeArea.reset();
}

void Screen::SetSafeArea(const Rect& area) { state.safeArea = area; }
void Screen::SetDpi(float dpi) { state.dpi = dpi; }
void Screen::Reset() { state = {}; }

}  // namespace pelluna
