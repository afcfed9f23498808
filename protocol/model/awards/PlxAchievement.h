#pragma once

#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// An achievement template.
class PlxAchievement : public PlxAssetContainer {};

}  // namespace pelluna
