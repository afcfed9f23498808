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
  amount->SetText(Format::Grouped(gain));
  Tween::Cancel(Object());
  Tween::Value(this, 0, -40, 1, [this](float y) {
    GetComponent<UiRect>()->SetAnchoredPosition({0, y});
  }).OnComplete(this, [this] { Object()->SetActive(false); });
}

}  // namespace pelluna
