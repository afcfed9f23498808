#pragma once

#include "client/services/collection/ServiceCollectionManager.h"
#include "protocol/model/homes/PlxPlayerMazePiece.h"

namespace pelluna {

struct PlxAddObjectNotifyRequest;
struct PlxRemoveObjectNotifyRequest;

/// The style pieces of one property. The property's record makes and keeps it.
class PropertyEditingServices : public ServiceCollectionManager<PlxPlayerMazePiece> {
 public:
  /// Switches styles on or off. The pieces of the answer replace those that were held.
  Promise<> TryUpdateCollection(List<Ref<PlxOIDBooleanPair>> updateList) override;

 private:
  void OnBound(const Records&) override;
  bool IsNews(PlxOID playerId, PlxOID parentId, PlxOID pieceId) const;
  Promise<> OnAddObjectNotify(Ref<PlxAddObjectNotifyRequest> push);
  void OnRemoveObjectNotify(Ref<PlxRemoveObjectNotifyRequest> push);
};

}  // namespace pelluna
