// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/games/PlxGameMode.h"
#include "protocol/messages/commands/mazes/PlxApproveMazePublishingSvc.h"
#include "protocol/messages/commands/mazes/PlxCommunityMaze.h"
#include "protocol/messages/commands/mazes/PlxCommunityMazePiece.h"
#include "protocol/messages/commands/mazes/PlxDeleteMazeSvc.h"
#include "protocol/messages/commands/mazes/PlxEndMazeEditSvc.h"
#include "protocol/messages/commands/mazes/PlxEndMazePlaySvc.h"
#include "protocol/messages/commands/mazes/PlxEnterMazeSvc.h"
#include "protocol/messages/commands/mazes/PlxMazeRating.h"
#include "protocol/messages/commands/mazes/PlxMazeSet.h"
#include "protocol/messages/commands/mazes/PlxMazeThumbnail.h"
#include "protocol/messages/commands/mazes/PlxPlaceMazeItemSvc.h"
#include "protocol/messages/commands/mazes/PlxPublishMazeSvc.h"
#include "protocol/messages/commands/mazes/PlxRatePlayerMazeSvc.h"
#include "protocol/messages/commands/mazes/PlxRemoveAndDetachMazeItemSvc.h"
#include "protocol/messages/commands/mazes/PlxRemoveMazeItemSvc.h"
#include "protocol/messages/commands/mazes/PlxStartMazeEditSvc.h"
#include "protocol/messages/commands/mazes/PlxStartMazePlaySvc.h"
#include "protocol/messages/commands/mazes/PlxSystemMaze.h"
#include "protocol/messages/commands/mazes/PlxSystemMazePlay.h"
#include "protocol/messages/commands/mazes/PlxUnpublishMazeSvc.h"
#include "protocol/messages/commands/mazes/PlxUpdateHomeMazeSvc.h"
#include "protocol/messages/commands/mazes/PlxUpdatePlayerMazeNameSvc.h"
#include "protocol/messages/commands/mazes/PlxUpdatePlayerMazeStylesSvc.h"
#include "protocol/messages/commands/mazes/PlxUpdatePlayerMazeThumbnailSvc.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/homes/PlxRaceMode.h"
#include "protocol/model/items/PlxPlayerCollectible.h"

namespace pelluna {

// Passes the members of the maze messages and maze records to the codec. Requests and responses
// pass just their own members, while the records first run their base class's Fields and then add
// their own, so base members reach the Wire ahead of the rest. The argument order of a call fixes
// the order within it. A request or response without members of its own has no definition here and
// uses the inherited Fields.
void PlxApproveMazePublishingSvc::PlxRequest::Fields(Wire& wire) { wire(mazeID, isApproved); }

void PlxCommunityMaze::Fields(Wire& wire) {
  // The override replaces the base list, so without this call the base members would be left out.
  // The class name in front matters as well: a plain Fields(wire) would call this method again
  // without end.
  PlxZqObject::Fields(wire);
  // The pieces go last as a List of Ref, and PlxCommunityMazePiece has its own list of fields
  // below.
  wire(name, size, thumbnail, effectiveTimestamp, numRooms, numTubes, numPlays, inappropCount, isApproved, playerMazeId,
       mazePieces);
}

void PlxCommunityMazePiece::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  // A piece names its maze by id and not by Ref, so this list does not lead from a piece back to
  // the maze that holds it.
  wire(x, y, z, rotation, ordinal, objectId, communityMazeId);
}

void PlxDeleteMazeSvc::PlxRequest::Fields(Wire& wire) { wire(mazeID); }

// Passes a reference to a whole PlxPlayerMaze, where the request that starts an edit passes just
// the maze id.
void PlxEndMazeEditSvc::PlxRequest::Fields(Wire& wire) { wire(playerMaze); }

void PlxEndMazeEditSvc::PlxResponse::Fields(Wire& wire) { wire(playerMaze); }

void PlxEndMazePlaySvc::PlxRequest::Fields(Wire& wire) {
  // The collectibles sit between the two leading ids and the time, in the same order as the
  // constructor's parameters.
  wire(playerID, mazeID, playerCollectibles, mazeTime, raceModeID, rating);
}

// Takes four ids of one type, so a changed order would still compile; the player comes last here,
// though it comes first when a play ends.
void PlxEnterMazeSvc::PlxRequest::Fields(Wire& wire) { wire(playerMazeID, playerMazePieceID, systemMazeID, playerID); }

void PlxEnterMazeSvc::PlxResponse::Fields(Wire& wire) { wire(playerMaze); }

void PlxMazeRating::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(rating, votes, ranking);
}

void PlxMazeSet::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  // Both isComplete and completeCount are passed as stored; neither is worked out from mazes at
  // this point.
  wire(ordinal, isComplete, dropListId, completeCount, mazes);
}

void PlxMazeThumbnail::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  // The optional picture is passed whole, so a missing picture is still distinct from one with
  // zero bytes.
  wire(picture, name);
}

void PlxPlaceMazeItemSvc::PlxRequest::Fields(Wire& wire) {
  // Mixes ids, an int, a Ref and a list of strings; a new member needs a place here as well as in
  // the constructor.
  wire(inventoryID, playerMazeID, playerMazePiecesID, slotID, ordinal, inventoryPosition, dynamicAttributes);
}

void PlxPlaceMazeItemSvc::PlxResponse::Fields(Wire& wire) { wire(isUpdated); }

void PlxPublishMazeSvc::PlxRequest::Fields(Wire& wire) { wire(mazeID); }

void PlxPublishMazeSvc::PlxResponse::Fields(Wire& wire) { wire(isPublished); }

void PlxRatePlayerMazeSvc::PlxRequest::Fields(Wire& wire) { wire(playerID, mazeID, rating); }

void PlxRemoveAndDetachMazeItemSvc::PlxRequest::Fields(Wire& wire) { wire(inventoryID, action); }

void PlxRemoveAndDetachMazeItemSvc::PlxResponse::Fields(Wire& wire) { wire(isUpdated); }

void PlxRemoveMazeItemSvc::PlxRequest::Fields(Wire& wire) { wire(inventoryID); }

void PlxRemoveMazeItemSvc::PlxResponse::Fields(Wire& wire) { wire(isUpdated); }

void PlxStartMazeEditSvc::PlxRequest::Fields(Wire& wire) { wire(mazeID); }

void PlxStartMazeEditSvc::PlxResponse::Fields(Wire& wire) { wire(playerMaze); }

void PlxStartMazePlaySvc::PlxRequest::Fields(Wire& wire) { wire(mazeID); }

void PlxSystemMaze::Fields(Wire& wire) {
  // Runs PlxAssetContainer's list first, where the other records in this folder run PlxZqObject's.
  PlxAssetContainer::Fields(wire);
  // The set is named by id, while PlxMazeSet holds its mazes by Ref, so following the references
  // from a set does not return to it through this list.
  wire(mazeTime, score, raceMode, gameMode, isUnlockable, zoneId, questId, mazeSetId, dailyLimit, ordinal, name);
}

void PlxSystemMazePlay::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  // The maze, player and avatar are given as ids, ahead of the result values.
  wire(systemMazeId, playerId, playerAvatarId, mazeTime, score, rating, isCheckedOff);
}

void PlxUnpublishMazeSvc::PlxRequest::Fields(Wire& wire) { wire(mazeID); }

void PlxUnpublishMazeSvc::PlxResponse::Fields(Wire& wire) { wire(isUnpublished); }

void PlxUpdateHomeMazeSvc::PlxRequest::Fields(Wire& wire) { wire(mazeID); }

void PlxUpdatePlayerMazeNameSvc::PlxRequest::Fields(Wire& wire) { wire(mazeID, name); }

void PlxUpdatePlayerMazeStylesSvc::PlxRequest::Fields(Wire& wire) { wire(mazeID, styles); }

// Returns a maze reference, unlike the name and thumbnail updates, whose responses have no list
// here.
void PlxUpdatePlayerMazeStylesSvc::PlxResponse::Fields(Wire& wire) { wire(playerMaze); }

void PlxUpdatePlayerMazeThumbnailSvc::PlxRequest::Fields(Wire& wire) { wire(mazeID, picture); }

}  // namespace pelluna
