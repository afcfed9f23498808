#pragma once

#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// The look of a village.
class PlxVillageTheme : public PlxAssetContainer {};

}  // namespace pelluna
