/*
 * Shows a gain as a label that slides down for one second and then hides itself. Show may be
 * called again during a slide, which then starts over with the new amount.
 */
#include "minigames/frame/UIStatDropDown.h"

#include "core/text/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna {

PELLUNA_COMPONENT(UIStatDropDown);

void UIStatDropDown::Describe(Type<UIStatDropDown>& type) { type.Field("amount", &UIStatDropDown::amount); }

void UIStatDropDown::Show(int gain) {
  Object()->SetActive(true);
  SetDeltaAmount(gain);
  // Without this, the completion of an earlier slide would hide the label in the middle of the new
  // one.
  Tween::Cancel(Object());
  Tween::Value(this, 0, -40, 1, [this](float y) { OnDeltaDropDownUpdate(y); }).OnComplete(this, [this] {
    OnDeltaDropDownComplete();
  });
}

void UIStatDropDown::SetDeltaAmount(int value) { amount->SetText(Format::Grouped(value)); }

void UIStatDropDown::OnDeltaDropDownUpdate(float position) {
  GetComponent<UiRect>()->SetAnchoredPosition({0, position});
}

void UIStatDropDown::OnDeltaDropDownComplete() { Object()->SetActive(false); }

}  // namespace pelluna
