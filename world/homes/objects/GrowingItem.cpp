/*
 * Shows a plant's growth by switching its pieces to match the item's state. Start shows the item
 * as it was placed and then subscribes to two sources, item updates and attachment updates. Both
 * handlers ignore other items by oid and pass the new state to StateChanged and the new item to
 * ShowBase. OnDestroy takes back both subscriptions.
 */
#include "world/homes/objects/GrowingItem.h"

#include <algorithm>

#include "client/services/homes/HomeServices.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/property/HomePieces.h"
#include "world/homes/property/HomeTheme.h"
#include "world/items/awards/HarvestableItem.h"

namespace pelluna {

PELLUNA_COMPONENT(GrowingItem);

void GrowingItem::Describe(Type<GrowingItem>& type) {
  using Self = GrowingItem;
  type.Field("itemStatePiece", &Self::itemStatePiece).Field("additiveStates", &Self::additiveStates);
}

void GrowingItem::Start() {
  const auto placed = GetComponent<PlacedItemController>();
  if (!placed) return;
  playerItem = placed->GetPlayerItem();
  ShowBase(playerItem);
  // Passing true skips the harvest check, which is meant for later changes of state.
  StateChanged(playerItem->itemState, true);
  const auto property = FindInParents<HomeTheme>();
  if (!property) return;
  homeServices = property->Services();
  homeServices->SubscribeToUpdates({this, &GrowingItem::UpdateItem});
  homeServices->OnAttachmentUpdated.Add(this, &GrowingItem::HomeServices_OnAttachmentUpdated);
}

void GrowingItem::OnDestroy() {
  // Empty when Start stopped early for want of a placed item or a home, in which case nothing was
  // subscribed.
  if (!homeServices) return;
  homeServices->UnSubscribeToUpdates({this, &GrowingItem::UpdateItem});
  homeServices->OnAttachmentUpdated.RemoveAll(this);
}

void GrowingItem::ShowBase(const Ref<PlxPlayerItem>& item) const {
  HomePieces::SetActive(Object()->FindChild("plantbase"), !item->parentPioId);
}

void GrowingItem::StateChanged(int itemState, bool stateZero) {
  if (const auto harvest = GetComponent<HarvestableItem>(); harvest && !stateZero) harvest->CheckStatus();
  // A state beyond the last piece shows the last stage: 7 with 4 pieces gives 4. At stage 2 the
  // additive form shows pieces 1 and 2, the other only piece 2; at 0 none is shown.
  const int stage = std::min(itemStatePiece.Count(), itemState);
  for (int piece = 1; piece <= itemStatePiece.Count(); ++piece)
    HomePieces::SetActive(itemStatePiece[piece - 1], additiveStates ? piece <= stage : piece == stage);
}

void GrowingItem::UpdateItem(Ref<PlxPlayerItem> oldItem, Ref<PlxPlayerItem> newItem) {
  if (oldItem->oid != playerItem->oid) return;
  if (oldItem->itemState != newItem->itemState) StateChanged(newItem->itemState, false);
  // Refreshed even when the state is unchanged, because the parent may have changed.
  ShowBase(newItem);
}

void GrowingItem::HomeServices_OnAttachmentUpdated(PlxOID, Ref<PlxPlayerItem> newPlayerItem) {
  if (newPlayerItem->oid != playerItem->oid) return;
  // No old item comes with this event, so the state is applied without a comparison.
  StateChanged(newPlayerItem->itemState, false);
  ShowBase(newPlayerItem);
}

}  // namespace pelluna
