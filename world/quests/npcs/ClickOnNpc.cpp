#include "world/quests/npcs/ClickOnNpc.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(ClickOnNpc);

void ClickOnNpc::OnClick() { NotBuiltYet("talking to characters"); }

}  // namespace pelluna
