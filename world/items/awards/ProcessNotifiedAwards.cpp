#include "world/items/awards/ProcessNotifiedAwards.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(ProcessNotifiedAwards);

void ProcessNotifiedAwards::Start() { NotBuiltYet("pushed awards"); }

}  // namespace pelluna
