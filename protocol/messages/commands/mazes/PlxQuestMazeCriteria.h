/*
 * Gives quest maze searches a type of their own, with everything inherited from
 * PlxMazeSearchCriteria.
 */
#pragma once

#include "protocol/model/homes/PlxMazeSearchCriteria.h"

namespace pelluna {

struct PlxQuestMazeCriteria : PlxMazeSearchCriteria {};

}  // namespace pelluna
