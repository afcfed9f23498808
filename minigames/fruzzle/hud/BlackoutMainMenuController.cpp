/*
 * Runs a fade in two phases, driven by two flags. Darkening raises the image's alpha to 1, calls
 * the callback behind the black, and hands over to clearing, which lowers it to 0 and hides the
 * image.
 */
#include "minigames/fruzzle/hud/BlackoutMainMenuController.h"

#include <algorithm>

#include "engine/ui/graphics/Graphic.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(BlackoutMainMenuController);

void BlackoutMainMenuController::Describe(Type<BlackoutMainMenuController>& type) {
  using Self = BlackoutMainMenuController;
  type.Field("dog", &Self::dog).Field("blackoutImage", &Self::blackoutImage).Field("speed", &Self::speed);
}

void BlackoutMainMenuController::StartBlackout(CallbackDelegate<> atBlack) {
  blackout = true;
  transparent = false;
  blackoutImage->Object()->SetActive(true);
  blackoutImage->SetAlpha(0);
  onClick = std::move(atBlack);
}

void BlackoutMainMenuController::Update() {
  if (blackout) Darken();
  if (transparent && !isGameOver) Clear();
}

void BlackoutMainMenuController::Darken() {
  if (dog) dog->SetActive(false);
  if (blackoutImage->Alpha() < 1) {
    // Speed is alpha per second, so 2 takes half a second. The return leaves the callback to a
    // later update, after full black has been set.
    blackoutImage->SetAlpha(std::min(blackoutImage->Alpha() + Time::Delta() * speed, 1.0f));
    return;
  }
  if (!isGameOver) {
    if (dog) dog->SetActive(true);
    blackout = false;
    transparent = true;
  }
  onClick();
}

void BlackoutMainMenuController::Clear() {
  blackoutImage->SetAlpha(std::max(blackoutImage->Alpha() - Time::Delta() * speed, 0.0f));
  if (blackoutImage->Alpha() > 0) return;
  // Ends the phase, so the image is left alone until the next fade.
  transparent = false;
  blackoutImage->Object()->SetActive(false);
}

}  // namespace pelluna::Fruzzle
