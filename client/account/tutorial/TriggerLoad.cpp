/*
 * Sends OnLoginAnimationComplete up from its own object when the component is created.
 */
#include "client/account/tutorial/TriggerLoad.h"

namespace pelluna {

PELLUNA_COMPONENT(TriggerLoad);

void TriggerLoad::OnCreate() { Object()->SendUp("OnLoginAnimationComplete"); }

}  // namespace pelluna
