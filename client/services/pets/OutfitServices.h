#pragma once

#include "client/services/collection/ServiceCollectionManager.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxDestroyObjectNotify.h"
#include "protocol/messages/world/pushes/PlxRemoveObjectNotify.h"

namespace pelluna {

/// The clothing of one saved outfit, which comes from the dock and goes back to it. The outfit's record makes and keeps
/// it. Each operation yields whether the server agreed, and changes nothing when it did not.
class OutfitServices : public ServiceCollectionManager<PlxPlayerItem> {
 public:
  Promise<bool> TryAddDataObject(Ref<PlxPlayerItem> playerItem, int64_t packedSlotId) override;
  // These two yield before the items move.
  Promise<bool> TryRemoveDataObject(Ref<PlxPlayerItem> playerItem) override;
  Promise<bool> TryReplaceDataObjects(Records oldItems, Records newItems) override;

 private:
  void OnBound(const Records&) override;
  Promise<> Initialize() override;
  void Swap(const Records& oldItems, const Records& newItems);

  bool IsAboutThisOutfit(PlxOID playerId, PlxOID parentId) const;
  Promise<> OnAddObject(Ref<PlxAddObjectNotify::PlxRequest> push);
  void OnRemoveObject(Ref<PlxRemoveObjectNotify::PlxRequest> push);
  void OnDestroyObject(Ref<PlxDestroyObjectNotify::PlxRequest> push);
};

}  // namespace pelluna
