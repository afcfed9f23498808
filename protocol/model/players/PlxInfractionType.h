#pragma once

#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// A kind of infraction.
class PlxInfractionType : public PlxZqObject {};

}  // namespace pelluna
