/*
 * Holds nothing but the component declaration; the handler is defined in the header.
 */
#include "client/account/adoption/AdoptionControllerBase.h"

namespace pelluna {

PELLUNA_COMPONENT(AdoptionControllerBase);

}  // namespace pelluna
