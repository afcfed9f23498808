#include "world/items/dock/HideShowDock.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(HideShowDock);

void HideShowDock::HideDockClicked() { NotBuiltYet("the dock"); }

}  // namespace pelluna
