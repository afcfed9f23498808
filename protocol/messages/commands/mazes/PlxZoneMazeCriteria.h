#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/homes/PlxMazeSearchCriteria.h"

namespace pelluna {

struct PlxZoneMazeCriteria : PlxMazeSearchCriteria {};

}  // namespace pelluna
