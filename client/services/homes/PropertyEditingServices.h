#pragma once

#include "client/services/collection/ServiceCollectionManager.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxRemoveObjectNotify.h"
#include "protocol/model/homes/PlxPlayerMazePiece.h"

namespace pelluna {

/// The style pieces of one property. The property's record makes and keeps it.
class PropertyEditingServices : public ServiceCollectionManager<PlxPlayerMazePiece> {
 public:
  /// Switches styles on or off. The pieces of the answer replace those that were held.
  Promise<> TryUpdateCollection(List<Ref<PlxOIDBooleanPair>> updateList) override;

 private:
  void OnBound(const Records&) override;
  bool IsNews(PlxOID playerId, PlxOID parentId, PlxOID pieceId) const;
  Promise<> OnAddObject(Ref<PlxAddObjectNotify::PlxRequest> push);
  void OnRemoveObject(Ref<PlxRemoveObjectNotify::PlxRequest> push);
};

}  // namespace pelluna
