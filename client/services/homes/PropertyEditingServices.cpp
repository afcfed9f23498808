/*
 * Keeps the style pieces of one property in line with the server. The player's own changes arrive
 * in the answer to TryUpdateCollection, and those of others as pushes, which are listened for once
 * the collection is bound and pass IsNews before they add or remove a piece.
 */
#include "client/services/homes/PropertyEditingServices.h"

#include "client/services/collection/PushState.h"
#include "client/session/TemplateCacheService.h"
#include "protocol/messages/commands/mazes/PlxUpdatePlayerMazeStylesSvc.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxRemoveObjectNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/homes/PlxPlayerMaze.h"

namespace pelluna {

void PropertyEditingServices::OnBound(const Records&) {
  Listen<PlxAddObjectNotify>(&PropertyEditingServices::OnAddObjectNotify);
  Listen<PlxRemoveObjectNotify>(&PropertyEditingServices::OnRemoveObjectNotify);
}

Promise<> PropertyEditingServices::TryUpdateCollection(List<Ref<PlxOIDBooleanPair>> updateList) {
  const auto property = (co_await Call<PlxUpdatePlayerMazeStylesSvc>(collectionId, updateList))->playerMaze;
  // Thrown before the collection is touched, so a refused change leaves the held pieces as they
  // were.
  if (!property) throw Rejected("The server did not change the property");
  UpdateCollection(co_await Templates()->Resolve(property->mazePieces));
}

bool PropertyEditingServices::IsNews(PlxOID playerId, PlxOID parentId, PlxOID pieceId) const {
  // The player's own pushes are skipped, as the answer to the call has already brought those
  // pieces.
  return parentId == collectionId && !IsSignedInPlayer(playerId) &&
         IsOfType(pieceId, PlxZqObjectTypes::PLAYER_MAZE_PIECES);
}

Promise<> PropertyEditingServices::OnAddObjectNotify(Ref<PlxAddObjectNotify::PlxRequest> push) {
  if (!IsNews(push->pid, push->parentInstanceID, push->instanceID)) co_return;
  // The push gives only ids, so the piece is built from them and resolved before it is added.
  const auto piece = New<PlxPlayerMazePiece>();
  piece->oid = push->instanceID;
  piece->objectId = push->templateID;
  piece->playerMazeId = push->parentInstanceID;
  AddDataObjectRange(co_await Templates()->Resolve(Records{piece}));
}

void PropertyEditingServices::OnRemoveObjectNotify(Ref<PlxRemoveObjectNotify::PlxRequest> push) {
  if (IsNews(push->pid, push->parentInstanceID, push->instanceID)) RemoveDataObject(push->instanceID);
}

}  // namespace pelluna
