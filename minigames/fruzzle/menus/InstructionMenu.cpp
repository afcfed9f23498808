#include "minigames/fruzzle/menus/InstructionMenu.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(InstructionMenu);

void InstructionMenu::Describe(Type<InstructionMenu>& type) {
  type.Field("mainMenu", &InstructionMenu::mainMenu).Operation("OnCloseButton", &InstructionMenu::OnCloseButton);
}

}  // namespace pelluna::Fruzzle
