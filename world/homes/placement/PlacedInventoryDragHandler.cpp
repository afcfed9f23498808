#include "world/homes/placement/PlacedInventoryDragHandler.h"

#include "protocol/model/items/PlxPlayerItem.h"
#include "world/homes/placement/PlacementContainer.h"

namespace pelluna {

PELLUNA_COMPONENT(PlacedInventoryDragHandler);

void PlacedInventoryDragHandler::Describe(Type<PlacedInventoryDragHandler>& type) {
  using Self = PlacedInventoryDragHandler;
  type.Field("buttonRotateLeft", &Self::buttonRotateLeft).Field("buttonRotateRight", &Self::buttonRotateRight);
  type.Field("buttonRemove", &Self::buttonRemove).Field("buttonDone", &Self::buttonDone);
  type.Operation("MessageRemoveItem", &Self::MessageRemoveItem)
      .Operation("MessageRemoveMenu", &Self::MessageRemoveMenu);
  type.Operation("MessageRoatateItemLeft", &Self::MessageRoatateItemLeft)
      .Operation("MessageRotateItemRight", &Self::MessageRotateItemRight);
}

void PlacedInventoryDragHandler::SetContext(const Ref<PlxPlayerItem>& item, const Weak<PlacementContainer>& dropTarget,
                                            const Weak<SceneObject>& object) {
  playerItem = item;
  edited = object;
  buttonRotateLeft->SetActive(dropTarget->AllowRotation());
  buttonRotateRight->SetActive(dropTarget->AllowRotation());
  buttonRemove->SetActive(dropTarget->AllowRemoval(item));
}

}  // namespace pelluna
