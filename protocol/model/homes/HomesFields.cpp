// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/homes/PlxMazeSearchCriteria.h"
#include "protocol/model/homes/PlxPlayerBuildObject.h"
#include "protocol/model/homes/PlxPlayerHomeInvite.h"
#include "protocol/model/homes/PlxPlayerMazePiece.h"
#include "protocol/model/homes/PlxPlayerMazePlay.h"
#include "protocol/model/homes/PlxRaceMode.h"
#include "protocol/model/templates/PlxMazePiece.h"

namespace pelluna {

void PlxMazeSearchCriteria::Fields(Wire& wire) {
  wire(mazeType, howMany, highestRanking, mostPlayed, mostRecent, myMazes, nameSearch, playerID, fromFriends, questID,
       zoneID);
}

void PlxPlayerBuildObject::Fields(Wire& wire) {
  PlxPlayerInventoryObject::Fields(wire);
  wire(mazePiece, playerMazeId, isTaskCompleted, isLocked, featureCode, playerID);
}

void PlxPlayerHomeInvite::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(invitePlayerID, playerID, isPlayerHome, inviteStatus, inviteDate, blockedDate);
}

void PlxPlayerMazePiece::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(x, y, z, rotation, ordinal, objectId, playerMazeId);
}

void PlxPlayerMazePlay::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(playerMazeId, playerId, playerAvatarId, time, score, rating, raceMode);
}

void PlxRaceMode::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(name);
}

}  // namespace pelluna
