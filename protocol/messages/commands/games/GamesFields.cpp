// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/games/PlxCMSGetGameStateSvc.h"
#include "protocol/messages/commands/games/PlxEndGameSvc.h"
#include "protocol/messages/commands/games/PlxGame.h"
#include "protocol/messages/commands/games/PlxGameMode.h"
#include "protocol/messages/commands/games/PlxGameStage.h"
#include "protocol/messages/commands/games/PlxListSavedGamesSvc.h"
#include "protocol/messages/commands/games/PlxLoadGameSvc.h"
#include "protocol/messages/commands/games/PlxSaveGameStateSvc.h"
#include "protocol/messages/commands/games/PlxSendGameSvc.h"
#include "protocol/messages/commands/games/PlxSlot.h"
#include "protocol/messages/commands/games/PlxStartGameSvc.h"
#include "protocol/model/social/PlxGameInfo.h"
#include "protocol/model/social/PlxGameStateType.h"
#include "protocol/model/templates/PlxGameItem.h"

namespace pelluna {

// The reply alone has a field list here.
void PlxCMSGetGameStateSvc::PlxResponse::Fields(Wire& wire) { wire(gameStateTypes); }

// The request spells its flag isComplete while the reply below spells it isCompleted; they are two
// separate fields.
void PlxEndGameSvc::PlxRequest::Fields(Wire& wire) { wire(gameId, isComplete, score, gameStages); }

void PlxEndGameSvc::PlxResponse::Fields(Wire& wire) { wire(isCompleted); }

// Calls the base version first, because this override replaces it: without that call the fields of
// PlxRuleContainer would not reach the wire.
void PlxGame::Fields(Wire& wire) {
  PlxRuleContainer::Fields(wire);
  wire(maxDifficulty, maxLives, dropListId, dailyLimit, currentPlays, zones, gameItems);
}

// The asset container's fields go ahead of name, as with the base fields of PlxGame.
void PlxGameMode::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(name);
}

// Calls no base version, so these five are all that this method passes.
void PlxGameStage::Fields(Wire& wire) { wire(playerGameHistoryId, stageNo, score, timePlayed, successful); }

void PlxListSavedGamesSvc::PlxResponse::Fields(Wire& wire) { wire(listSavedGames); }

// Takes a playerGameStateID, the id that the reply to a save returns, so a saved game can be
// loaded later by it.
void PlxLoadGameSvc::PlxRequest::Fields(Wire& wire) { wire(playerGameStateID); }

void PlxLoadGameSvc::PlxResponse::Fields(Wire& wire) { wire(gameStateInfo); }

void PlxSaveGameStateSvc::PlxRequest::Fields(Wire& wire) { wire(gameID, gameStateType, state, score, playTime); }

void PlxSaveGameStateSvc::PlxResponse::Fields(Wire& wire) { wire(playerGameStateID); }

// Refers to a saved state by its id instead of carrying the state itself.
void PlxSendGameSvc::PlxRequest::Fields(Wire& wire) { wire(objectID, playerGameStateID); }

void PlxSlot::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(ordinal);
}

void PlxStartGameSvc::PlxRequest::Fields(Wire& wire) { wire(gameId); }

// PlxGameStage has a playerGameHistoryId too, so the id received at the start can be set on the
// stages recorded during play.
void PlxStartGameSvc::PlxResponse::Fields(Wire& wire) { wire(game, playerGameHistoryId); }

}  // namespace pelluna
