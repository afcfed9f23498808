/*
 * Holds just the component macro; the header defines the handlers inline.
 */
#include "client/shell/widgets/PumpGameButton.h"

#include "engine/ui/pointer/PointerEvent.h"

namespace pelluna {

PELLUNA_COMPONENT(PumpGameButton);

}  // namespace pelluna
