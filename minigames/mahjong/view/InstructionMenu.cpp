#include "minigames/mahjong/view/InstructionMenu.h"

#include "minigames/common/ScreenSwitcher.h"

namespace pelluna::Mahjong {

PELLUNA_COMPONENT(InstructionMenu);

void InstructionMenu::Describe(Type<InstructionMenu>& type) {
  using Self = InstructionMenu;
  type.Field("page1", &Self::page1).Field("page2", &Self::page2).Field("back", &Self::back);
  type.Required("page1", "page2");
  type.Operation("Page1ButtonAction", &Self::Page1ButtonAction);
  type.Operation("Page2ButtonAction", &Self::Page2ButtonAction);
  type.Operation("BackButtonAction", &Self::BackButtonAction);
}

void InstructionMenu::Page1ButtonAction() {
  page2->SetActive(false);
  page1->SetActive(true);
}

void InstructionMenu::Page2ButtonAction() {
  page1->SetActive(false);
  page2->SetActive(true);
}

void InstructionMenu::BackButtonAction() {
  Page1ButtonAction();
  if (const auto menus = Object()->FindInParents<ScreenSwitcher>()) menus->ShowScreen(back);
}

}  // namespace pelluna::Mahjong
