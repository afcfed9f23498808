/*
 * Shows an earned amount at full opacity, holds it for `kShownSeconds`, then lowers its alpha by
 * frame time until the label can be hidden.
 */
#include "world/items/awards/TopBarAddCash.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna {

PELLUNA_COMPONENT(TopBarAddCash);

void TopBarAddCash::Describe(Type<TopBarAddCash>& type) {
  using Self = TopBarAddCash;
  type.Field("addCashUiTxt", &Self::addCashUiTxt).Required().Field("fadeTextSpeed", &Self::fadeTextSpeed);
  type.Operation("AddCashPopUpUI", &Self::AddCashPopUpUI);
}

Weak<TopBarAddCash> TopBarAddCash::Find() {
  for (const auto& root : Scenes::AllRoots()) {
    if (const auto shown = root->FindInChildren<TopBarAddCash>()) return shown;
  }
  return nullptr;
}

void TopBarAddCash::AddCashPopUpUI(int value) {
  addCashUiTxt->Object()->SetActive(true);
  addCashUiTxt->SetText(fmt::format("+ {}", value));
  // A fade still running from an earlier amount must end first, or it would dim and hide the label
  // under the new one.
  fadeOutTextCoroutine.Stop();
  fadeOutTextCoroutine = StartRoutine(FadeOutText());
}

Routine TopBarAddCash::FadeOutText() {
  Color colour{1, 1, 1, 1};
  addCashUiTxt->SetColor(colour);
  co_await Seconds(kShownSeconds);
  while (colour.a > 0) {
    // At the default speed of 1 the fade takes about one second after the three-second hold.
    colour.a -= Time::Delta() * fadeTextSpeed;
    addCashUiTxt->SetColor(colour);
    co_await NextFrame();
  }
  addCashUiTxt->Object()->SetActive(false);
}

}  // namespace pelluna
