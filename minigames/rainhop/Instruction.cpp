#include "minigames/rainhop/Instruction.h"

namespace pelluna::RainHop {

PELLUNA_COMPONENT(Instruction);

void Instruction::Describe(Type<Instruction>& type) {
  using Self = Instruction;
  type.Field("first", &Self::first).Field("second", &Self::second).Field("third", &Self::third);
  type.Operation("ShowFirstPage", &Self::ShowFirstPage).Operation("ShowSecondPage", &Self::ShowSecondPage);
  type.Operation("ShowThirdPage", &Self::ShowThirdPage);
  type.Required("first", "second", "third");
}

void Instruction::Show(const Weak<SceneObject>& page) {
  for (const Weak<SceneObject>& each : {first, second, third})
    if (each) each->SetActive(each == page);
}

}  // namespace pelluna::RainHop
