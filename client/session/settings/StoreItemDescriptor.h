#pragma once

#include "client/session/settings/ItemDescriptor.h"

namespace pelluna {

/// The texts of a store's offer.
struct StoreItemDescriptor : ItemDescriptor {};

}  // namespace pelluna
