/*
 * Registers the component with the engine; its behaviour is all in its header.
 */
#include "client/shell/dialogs/NextEventTrigger.h"

namespace pelluna {

PELLUNA_COMPONENT(NextEventTrigger);

}  // namespace pelluna
