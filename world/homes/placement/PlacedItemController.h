#pragma once

#include "protocol/model/collections/ICollectionManager.h"
#include "world/homes/placement/PlacementContainer.h"

namespace pelluna {

/// On the object of every item that stands on a placement surface.
class PlacedItemController : public BaseController {
 public:
  void SetPlayerItem(const Ref<PlxPlayerItem>& item, const Weak<PlacementContainer>& parent, bool clickThrough);
  const Ref<PlxPlayerItem>& GetPlayerItem() const { return playerItem; }
  bool AllowEditing() const { return allowEditing; }
  void SetAllowEditing(bool value) { allowEditing = value; }
  Ref<ICollectionManager<PlxPlayerItem>> GetParentCollection() const;
  void RemoveReferences();
  void EnableCollider(bool active);
  /// Finishes its editing, unless it is the given item.
  Promise<> RemoveMenu(Ref<PlxPlayerItem> except);

 private:
  Ref<PlxPlayerItem> playerItem;
  bool allowEditing = true;
};

}  // namespace pelluna
