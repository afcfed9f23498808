/*
 * Anchors its rect to the screen's safe area, as fractions of the screen, on enabling and at each
 * LateUpdate.
 */
#include "engine/ui/layout/SafeArea.h"

#include "engine/input/Screen.h"

namespace pelluna {

PELLUNA_COMPONENT(SafeArea);

void SafeArea::OnEnable() {
  UiComponent::OnEnable();
  LateUpdate();
}

void SafeArea::LateUpdate() {
  const Rect screen({}, Screen::Size());
  GetRect().SetAnchors(screen.Normalize(Screen::SafeArea().Min()), screen.Normalize(Screen::SafeArea().Max()));
}

}  // namespace pelluna
