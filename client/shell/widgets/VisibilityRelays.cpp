#include "client/shell/widgets/VisibilityRelays.h"

namespace pelluna {

PELLUNA_COMPONENT(RecalculateLayout);
PELLUNA_COMPONENT(OnVisualStateChange);

}  // namespace pelluna
