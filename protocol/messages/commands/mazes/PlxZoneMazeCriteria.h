/*
 * Gives PlxMazeSearchCriteria a second, distinct type without adding any fields.
 */
#pragma once

#include "protocol/model/homes/PlxMazeSearchCriteria.h"

namespace pelluna {

struct PlxZoneMazeCriteria : PlxMazeSearchCriteria {};

}  // namespace pelluna
