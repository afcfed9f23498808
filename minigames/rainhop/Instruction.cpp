/*
 * Maps three named operations to page indices 0 to 2 of one switcher, and pauses the scene's level
 * while the component is enabled.
 */
#include "minigames/rainhop/Instruction.h"

#include "minigames/common/OneShown.h"
#include "minigames/rainhop/LevelController.h"

namespace pelluna::RainHop {

PELLUNA_COMPONENT(Instruction);

void Instruction::Describe(Type<Instruction>& type) {
  using Self = Instruction;
  type.Field("pages", &Self::pages).Required("pages");
  type.Operation("ShowFirstPage", &Self::ShowFirstPage).Operation("ShowSecondPage", &Self::ShowSecondPage);
  type.Operation("ShowThirdPage", &Self::ShowThirdPage);
}

void Instruction::OnEnable() {
  // Each opening starts again at page 0, whichever page showed last, even in a scene without a
  // level to pause.
  ShowFirstPage();
  if (const Weak<LevelController> level = FindInScene<LevelController>()) level->SetPaused(true);
}

void Instruction::OnDisable() {
  // The pause is a flag, not a count: this one call resumes play.
  if (const Weak<LevelController> level = FindInScene<LevelController>()) level->SetPaused(false);
}

void Instruction::ShowFirstPage() { pages->Show(0); }

void Instruction::ShowSecondPage() { pages->Show(1); }

void Instruction::ShowThirdPage() { pages->Show(2); }

}  // namespace pelluna::RainHop
