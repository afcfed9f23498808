#include "world/homes/property/HomeTheme.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(HomeTheme);

void HomeTheme::CleanLoadingCoroutines() { NotBuiltYet("homes"); }

}  // namespace pelluna
