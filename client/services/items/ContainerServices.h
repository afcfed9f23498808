#pragma once

#include <optional>

#include "client/services/collection/ServiceCollectionManager.h"
#include "protocol/model/items/PlxPlaceItemAction.h"

namespace pelluna {

/// The items inside one container: a chest in a room, a trade binder, one of its pages. Its view makes and keeps it.
class ContainerServices : public ServiceCollectionManager<PlxPlayerItem> {
 public:
  /// The given list itself becomes the collection.
  void Initialize(Ref<PlxPlayerItem> parentContainer, Records attachments);
  void Refresh(Records newAttachments) { SetCollection(newAttachments); }
  /// How many different item templates it holds.
  int GetUniqueCount() const override;

  /// ATTACH_ONLY moves the item here from the dock, to the end unless an ordinal is given. Any other action moves it
  /// back. Yields whether the server did so.
  Promise<bool> AttachItem(Ref<PlxPlayerItem> playerItem, PlxPlaceItemAction action,
                           std::optional<int> newOrdinal = {});

 private:
  using ServiceCollectionManager::Initialize;

  Ref<PlxPlayerItem> parentPlayerItem;
};

}  // namespace pelluna
