#include "minigames/rainhop/Instruction.h"

#include "minigames/common/OneShown.h"

namespace pelluna::RainHop {

PELLUNA_COMPONENT(Instruction);

void Instruction::Describe(Type<Instruction>& type) {
  using Self = Instruction;
  type.Field("pages", &Self::pages).Required("pages");
  type.Operation("ShowFirstPage", &Self::ShowFirstPage).Operation("ShowSecondPage", &Self::ShowSecondPage);
  type.Operation("ShowThirdPage", &Self::ShowThirdPage);
}

void Instruction::ShowFirstPage() { pages->Show(0); }

void Instruction::ShowSecondPage() { pages->Show(1); }

void Instruction::ShowThirdPage() { pages->Show(2); }

}  // namespace pelluna::RainHop
