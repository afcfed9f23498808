#include "world/quests/requests/PetRequestUIMapper.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(PetRequestUIMapper);

void PetRequestUIMapper::SetPaused(bool) { NotBuiltYet("pets' requests"); }

}  // namespace pelluna
