/*
 * Holds a maze's rating, the number of votes and its ranking as a record.
 */
#pragma once

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxMazeRating : PlxZqObject {
  int16_t rating = 0;
  int votes = 0;
  int16_t ranking = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
