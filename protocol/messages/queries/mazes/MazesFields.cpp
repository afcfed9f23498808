// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/mazes/PlxCommunityMaze.h"
#include "protocol/messages/commands/mazes/PlxCommunityMazeCriteria.h"
#include "protocol/messages/commands/mazes/PlxMazeRating.h"
#include "protocol/messages/commands/mazes/PlxMazeSet.h"
#include "protocol/messages/commands/mazes/PlxMazeThumbnail.h"
#include "protocol/messages/commands/mazes/PlxQuestMazeCriteria.h"
#include "protocol/messages/commands/mazes/PlxSystemMaze.h"
#include "protocol/messages/commands/mazes/PlxSystemMazePlay.h"
#include "protocol/messages/commands/mazes/PlxZoneMazeCriteria.h"
#include "protocol/messages/queries/mazes/PlxGetCommunityMazeSvc.h"
#include "protocol/messages/queries/mazes/PlxGetCommunityMazeThumbnailsSvc.h"
#include "protocol/messages/queries/mazes/PlxGetCommunityMazesSvc.h"
#include "protocol/messages/queries/mazes/PlxGetHomeMazeSvc.h"
#include "protocol/messages/queries/mazes/PlxGetMazeItemsSvc.h"
#include "protocol/messages/queries/mazes/PlxGetMazePiecesByOIDsSvc.h"
#include "protocol/messages/queries/mazes/PlxGetMazePiecesByPlayerMazeIdSvc.h"
#include "protocol/messages/queries/mazes/PlxGetMazeSetSvc.h"
#include "protocol/messages/queries/mazes/PlxGetMazeSetsSvc.h"
#include "protocol/messages/queries/mazes/PlxGetPlayerMazePlaySvc.h"
#include "protocol/messages/queries/mazes/PlxGetPlayerMazeRatingSvc.h"
#include "protocol/messages/queries/mazes/PlxGetPlayerMazeRatingsSvc.h"
#include "protocol/messages/queries/mazes/PlxGetPlayerMazeSvc.h"
#include "protocol/messages/queries/mazes/PlxGetPlayerMazeThumbnailSvc.h"
#include "protocol/messages/queries/mazes/PlxGetPlayerMazeThumbnailsSvc.h"
#include "protocol/messages/queries/mazes/PlxGetPlayerMazesSvc.h"
#include "protocol/messages/queries/mazes/PlxGetQuestMazesSvc.h"
#include "protocol/messages/queries/mazes/PlxGetSystemMazePlaySvc.h"
#include "protocol/messages/queries/mazes/PlxGetSystemMazeRatingSvc.h"
#include "protocol/messages/queries/mazes/PlxGetZoneMazesSvc.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/homes/PlxPlayerMazePlay.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxMazePiece.h"

namespace pelluna {

void PlxGetCommunityMazeSvc::PlxRequest::Fields(Wire& wire) { wire(mazeID); }

void PlxGetCommunityMazeSvc::PlxResponse::Fields(Wire& wire) { wire(maze); }

void PlxGetCommunityMazeThumbnailsSvc::PlxRequest::Fields(Wire& wire) { wire(searchCriteria); }

void PlxGetCommunityMazeThumbnailsSvc::PlxResponse::Fields(Wire& wire) { wire(thumbnails); }

void PlxGetCommunityMazesSvc::PlxRequest::Fields(Wire& wire) { wire(searchCriteria); }

void PlxGetCommunityMazesSvc::PlxResponse::Fields(Wire& wire) { wire(mazes); }

void PlxGetHomeMazeSvc::PlxRequest::Fields(Wire& wire) { wire(playerID); }

void PlxGetHomeMazeSvc::PlxResponse::Fields(Wire& wire) { wire(maze); }

void PlxGetMazeItemsSvc::PlxRequest::Fields(Wire& wire) { wire(playerMazeID, playerID); }

void PlxGetMazeItemsSvc::PlxResponse::Fields(Wire& wire) { wire(mazeItems); }

void PlxGetMazePiecesByOIDsSvc::PlxRequest::Fields(Wire& wire) { wire(oids); }

void PlxGetMazePiecesByOIDsSvc::PlxResponse::Fields(Wire& wire) { wire(pieces); }

void PlxGetMazePiecesByPlayerMazeIdSvc::PlxRequest::Fields(Wire& wire) { wire(playerMazeID, playerID); }

void PlxGetMazePiecesByPlayerMazeIdSvc::PlxResponse::Fields(Wire& wire) { wire(mazePieces); }

void PlxGetMazeSetSvc::PlxRequest::Fields(Wire& wire) { wire(mazeSetID); }

void PlxGetMazeSetSvc::PlxResponse::Fields(Wire& wire) { wire(mazeSet); }

void PlxGetMazeSetsSvc::PlxResponse::Fields(Wire& wire) { wire(mazeSets); }

void PlxGetPlayerMazePlaySvc::PlxRequest::Fields(Wire& wire) { wire(playerID, mazeID); }

void PlxGetPlayerMazePlaySvc::PlxResponse::Fields(Wire& wire) { wire(playList); }

void PlxGetPlayerMazeRatingSvc::PlxRequest::Fields(Wire& wire) { wire(playerID, mazeID); }

void PlxGetPlayerMazeRatingSvc::PlxResponse::Fields(Wire& wire) { wire(rating); }

void PlxGetPlayerMazeRatingsSvc::PlxResponse::Fields(Wire& wire) { wire(rating); }

void PlxGetPlayerMazeSvc::PlxRequest::Fields(Wire& wire) { wire(playerID, mazeID); }

void PlxGetPlayerMazeSvc::PlxResponse::Fields(Wire& wire) { wire(maze); }

void PlxGetPlayerMazeThumbnailSvc::PlxRequest::Fields(Wire& wire) { wire(mazeID); }

void PlxGetPlayerMazeThumbnailSvc::PlxResponse::Fields(Wire& wire) { wire(thumbnail); }

void PlxGetPlayerMazeThumbnailsSvc::PlxResponse::Fields(Wire& wire) { wire(thumbnails); }

void PlxGetPlayerMazesSvc::PlxRequest::Fields(Wire& wire) { wire(searchCriteria, playerID); }

void PlxGetPlayerMazesSvc::PlxResponse::Fields(Wire& wire) { wire(mazes); }

void PlxGetQuestMazesSvc::PlxRequest::Fields(Wire& wire) { wire(searchCriteria); }

void PlxGetQuestMazesSvc::PlxResponse::Fields(Wire& wire) { wire(mazes); }

void PlxGetSystemMazePlaySvc::PlxRequest::Fields(Wire& wire) { wire(playerID, playerAvatarID, mazeID); }

void PlxGetSystemMazePlaySvc::PlxResponse::Fields(Wire& wire) { wire(mazePlay); }

void PlxGetSystemMazeRatingSvc::PlxRequest::Fields(Wire& wire) { wire(mazeID); }

void PlxGetSystemMazeRatingSvc::PlxResponse::Fields(Wire& wire) { wire(stat); }

void PlxGetZoneMazesSvc::PlxRequest::Fields(Wire& wire) { wire(searchCriteria); }

void PlxGetZoneMazesSvc::PlxResponse::Fields(Wire& wire) { wire(mazes); }

}  // namespace pelluna
