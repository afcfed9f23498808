/*
 * Fades an image in and out over many frames. StartBlackout and StartClearing only set flags;
 * Update then moves the alpha and, at full black, runs the action that was passed in.
 */
#include "minigames/common/ScreenFade.h"

#include <algorithm>

#include "engine/ui/graphics/Graphic.h"

namespace pelluna {

PELLUNA_COMPONENT(ScreenFade);

void ScreenFade::Describe(Type<ScreenFade>& type) {
  using Self = ScreenFade;
  type.Field("dog", &Self::dog).Field("blackoutImage", &Self::blackoutImage).Field("speed", &Self::speed);
  type.Field("fadesBack", &Self::fadesBack).Field("holdsBlack", &Self::isGameOver);
  type.Required("blackoutImage");
}

void ScreenFade::StartBlackout(CallbackDelegate<> atBlack) {
  blackout = true;
  // Stops a clearing that is under way, which would otherwise work against the darkening in the
  // same frame.
  transparent = false;
  blackoutImage->Object()->SetActive(true);
  blackoutImage->SetAlpha(0);
  onClick = std::move(atBlack);
}

void ScreenFade::Cover() {
  // A blackout under way is dropped, and its action does not run.
  blackout = false;
  transparent = false;
  blackoutImage->Object()->SetActive(true);
  blackoutImage->SetAlpha(1);
}

void ScreenFade::StartClearing() {
  // A hidden image has nothing to clear.
  if (!blackoutImage->Object()->IsActiveSelf()) return;
  blackout = false;
  transparent = true;
}

void ScreenFade::Update() {
  if (blackout) Darken();
  if (transparent && !isGameOver) Clear();
}

void ScreenFade::Darken() {
  if (dog) dog->SetActive(false);
  if (blackoutImage->Alpha() < 1) {
    // The speed is alpha per second: at 2, black is reached in half a second.
    blackoutImage->SetAlpha(std::min(blackoutImage->Alpha() + Time::Delta() * speed, 1.0f));
    if (blackoutImage->Alpha() < 1) return;
  }
  if (!isGameOver) {
    if (dog) dog->SetActive(true);
    // The flags change before the action runs, so an action that starts another blackout does not
    // have it cancelled here.
    blackout = false;
    transparent = fadesBack;
    if (!fadesBack) blackoutImage->Object()->SetActive(false);
  }
  onClick();
}

void ScreenFade::Clear() {
  blackoutImage->SetAlpha(std::max(blackoutImage->Alpha() - Time::Delta() * speed, 0.0f));
  if (blackoutImage->Alpha() > 0) return;
  transparent = false;
  blackoutImage->Object()->SetActive(false);
}

}  // namespace pelluna
