#pragma once

#include "client/services/collection/ServiceCollectionManager.h"

namespace pelluna {

struct PlxChangeObjectNotifyRequest;
struct PlxChangeObjectParentNotifyRequest;

/// The items that one pet wears. The pet's record makes and keeps it.
class PlayerAvatarClothes : public ServiceCollectionManager<PlxPlayerItem> {
 public:
  /// Dresses the pet. Yields the item as the server answered it.
  Promise<Ref<PlxPlayerItem>> TryTransferDataObject(Ref<Collection> source, Ref<PlxPlayerItem> item,
                                                    Weak<SceneObject> = nullptr) override;
  /// Undresses the pet: yields whether the server agreed, and then gives the item to the dock. It stays in this
  /// collection.
  Promise<bool> TryRemoveDataObject(Ref<PlxPlayerItem> item) override;
  /// Sends a changed item state.
  Promise<Ref<PlxPlayerItem>> TryUpdateDataObject(Ref<PlxPlayerItem> item, Weak<SceneObject> = nullptr) override;

 private:
  void OnBound(const Records&) override;
  Promise<> Initialize() override;
  void ChangeObjectNotify(Ref<PlxChangeObjectNotifyRequest> push);
  void ChangeObjectParentNotify(Ref<PlxChangeObjectParentNotifyRequest> push);
};

}  // namespace pelluna
