/*
 * Gives community maze searches a type of their own, with everything inherited from
 * PlxPlayerMazeCriteria.
 */
#pragma once

#include "protocol/model/homes/PlxPlayerMazeCriteria.h"

namespace pelluna {

struct PlxCommunityMazeCriteria : PlxPlayerMazeCriteria {};

}  // namespace pelluna
