#pragma once

#include "client/services/collection/ServiceCollectionManager.h"

namespace pelluna {

struct PlxAddObjectNotifyRequest;
struct PlxDestroyObjectNotifyRequest;
struct PlxRemoveObjectNotifyRequest;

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
  Promise<> OnAddObject(Ref<PlxAddObjectNotifyRequest> push);
  void OnRemoveObject(Ref<PlxRemoveObjectNotifyRequest> push);
  void OnDestroyObject(Ref<PlxDestroyObjectNotifyRequest> push);
};

}  // namespace pelluna
