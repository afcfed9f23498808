/*
 * Holds a community maze as a record: its descriptive values, its counters and the pieces it is
 * built from.
 */
#pragma once

#include <optional>

#include "core/collections/List.h"
#include "core/data/Bytes.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxCommunityMazePiece;

struct PlxCommunityMaze : PlxZqObject {
  String name;
  int size = 0;
  // Unset means there is no thumbnail at all, which differs from empty Bytes.
  std::optional<Bytes> thumbnail;
  std::optional<DateTime> effectiveTimestamp;
  int16_t numRooms = 0;
  int16_t numTubes = 0;
  // An int16_t holds at most 32767.
  int16_t numPlays = 0;
  int16_t inappropCount = 0;
  bool isApproved = false;
  PlxOID playerMazeId;
  List<Ref<PlxCommunityMazePiece>> mazePieces;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
