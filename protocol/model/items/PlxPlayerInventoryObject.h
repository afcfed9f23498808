#pragma once

#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// The base of everything that a player owns.
class PlxPlayerInventoryObject : public PlxZqObject {};

}  // namespace pelluna
