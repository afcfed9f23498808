/*
 * Fades a sprite by steps while this object keeps pace with a target. Start caches the sprite and
 * fixes the height from the target's position, so Update follows only sideways moves.
 * BlackoutSwitcher turns frame time into an alpha, and the alpha read back from the sprite decides
 * when a fade has ended.
 */
#include "minigames/common/Darkscreen.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"

namespace pelluna {

PELLUNA_COMPONENT(Darkscreen);

void Darkscreen::Describe(Type<Darkscreen>& type) {
  using Self = Darkscreen;
  type.Field("target", &Self::target).Field("darkscreen", &Self::darkscreen);
  type.Field("blackoutTimer", &Self::blackoutTimer).Field("darkscreenColor", &Self::darkscreenColor);
  type.Required("target", "darkscreen");
}

void Darkscreen::Start() {
  darkscreenSprite = darkscreen->GetComponent<SpriteRenderer>();
  darkscreen->SetActive(false);
  z = -9;
  y = target->Position().y + 2.8f;
}

void Darkscreen::Update() {
  if (!target) return;
  x = target->Position().x;
  Object()->SetPosition({x, y, z});
}

bool Darkscreen::IsDarkscreenActive() const { return darkscreen && darkscreen->IsActive(); }

float Darkscreen::DarkscreenColorA() const { return darkscreenSprite ? darkscreenSprite->GetColor().a : 0; }

void Darkscreen::Paint(float alpha) {
  darkscreenColor.a = alpha;
  if (darkscreenSprite) darkscreenSprite->SetColor(darkscreenColor);
}

void Darkscreen::BlackoutSwitcher(bool start) {
  if (!darkscreen) return;
  const bool shown = darkscreen->IsActive();
  if (start && !shown) {
    darkscreen->SetActive(true);
    timer = 0;
    Paint(0);
  } else if (start) {
    if (DarkscreenColorA() >= 1) return;
    timer += Time::Delta();
    // With blackoutTimer at 3, 1.5 seconds of calls give an alpha of 0.5.
    Paint(timer / blackoutTimer);
  } else if (shown) {
    if (DarkscreenColorA() > 0) {
      clarificationTimer -= Time::Delta();
      Paint(clarificationTimer / 3);
    } else {
      // The object is switched off one call after the alpha has reached 0, and the clearing time
      // is refilled for the next round.
      darkscreen->SetActive(false);
      clarificationTimer = 3;
    }
  }
}

void Darkscreen::OnDisable() {
  if (!darkscreenSprite) return;
  Color color = darkscreenSprite->GetColor();
  color.a = 1;
  darkscreenSprite->SetColor(color);
  if (darkscreen) darkscreen->SetActive(false);
}

}  // namespace pelluna
