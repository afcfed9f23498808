#pragma once

#include "protocol/model/homes/PlxMazeSearchCriteria.h"

namespace pelluna {

/// Search criteria for a player's properties.
class PlxPlayerMazeCriteria : public PlxMazeSearchCriteria {};

}  // namespace pelluna
