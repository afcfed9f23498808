#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/homes/PlxPlayerMazeCriteria.h"

namespace pelluna {

struct PlxCommunityMazeCriteria : PlxPlayerMazeCriteria {};

}  // namespace pelluna
