/*
 * Turns between two instruction pages and leads back to another menu through the screen switcher
 * found among the parents.
 */
#include "minigames/mahjong/view/InstructionMenu.h"

#include "minigames/common/OneShown.h"
#include "minigames/common/ScreenSwitcher.h"

namespace pelluna::Mahjong {

PELLUNA_COMPONENT(InstructionMenu);

void InstructionMenu::Describe(Type<InstructionMenu>& type) {
  using Self = InstructionMenu;
  type.Field("pages", &Self::pages).Field("back", &Self::back).Required("pages");
  type.Operation("Page1ButtonAction", &Self::Page1ButtonAction);
  type.Operation("Page2ButtonAction", &Self::Page2ButtonAction);
  type.Operation("BackButtonAction", &Self::BackButtonAction);
}

void InstructionMenu::Page1ButtonAction() { pages->Show(0); }

void InstructionMenu::Page2ButtonAction() { pages->Show(1); }

// The page is reset first, so it happens even when no switcher is found and the screen stays as it
// is.
void InstructionMenu::BackButtonAction() {
  Page1ButtonAction();
  if (const auto menus = Object()->FindInParents<ScreenSwitcher>()) menus->ShowScreen(back);
}

}  // namespace pelluna::Mahjong
