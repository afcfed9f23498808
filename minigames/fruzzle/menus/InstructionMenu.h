#pragma once

#include "minigames/common/MenuScreen.h"

namespace pelluna::Fruzzle {

/// How to play. Its close button fades back to the main menu.
class InstructionMenu : public MenuScreen {
 public:
  static void Describe(Type<InstructionMenu>& type) { type.Operation("OnCloseButton", &InstructionMenu::Back); }
};

}  // namespace pelluna::Fruzzle
