/*
 * Keeps a harvest dispenser over a placed item in step with counts fetched from the server.
 * TriggerStateUpdate fetches counts for many items and publishes them on kChannel, where an
 * initialized item picks out its own in TriggerUpdate, while CheckStatus asks for a single item.
 * Both ways end in SetLockStatus, which builds the icon on the first unlock and later switches
 * that same icon on or off. Initialize must come first, since it supplies the services and the
 * player item and starts the listening.
 */
#include "world/items/awards/HarvestableItem.h"

#include "client/services/homes/HomeServices.h"
#include "client/shell/widgets/OnPointerClickHandler.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "world/homes/placement/PresentablesController.h"
#include "world/items/awards/AwardsDispenser.h"

namespace pelluna {

PELLUNA_COMPONENT(HarvestableItem);

void HarvestableItem::TriggerStateUpdate(const List<PlxOID>& ids, const Ref<HomeServices>& services) {
  if (!services || ids.IsEmpty()) return;
  AwardsDispenser::CheckStatus(*services, ids).Done(kNoOwner, [](const Counts& pairs) {
    NotificationService<Counts>::Notify(kChannel, pairs);
  });
}

void HarvestableItem::Initialize(const Ref<HomeServices>& homeServices, const Ref<PlxPlayerItem>& item) {
  services = homeServices;
  playerItem = item;
  NotificationService<Counts>::AddListener(kChannel, {this, &HarvestableItem::TriggerUpdate});
}

void HarvestableItem::TriggerUpdate(Counts pairs) {
  if (!playerItem || !pairs) return;
  const auto mine = pairs.Find([this](const Ref<PlxOIDLongPair>& pair) { return pair && pair->a == playerItem->oid; });
  // A pair with no value or with 0 locks the item, and 1 or more unlocks it. An item that is
  // absent from the list keeps its state.
  if (mine) SetLockStatus(mine->b.has_value() && *mine->b > 0);
}

Promise<> HarvestableItem::CheckStatus() {
  if (!services || !playerItem) co_return;
  const auto asking = AwardsDispenser::CheckStatus(*services, playerItem->oid, playerItem->itemID);
  // The item may be destroyed while the request is under way, so Object() is tested again before
  // the icon is touched.
  if (!co_await asking.Succeeds() || !Object()) co_return;
  SetLockStatus(asking.Value());
}

Ref<PlxPlayerItem> HarvestableItem::ParentItem() const {
  const auto surface = FindInParents<FloorController>();
  const auto shelf = surface ? Weak<PresentablesController>(dynamic_cast<PresentablesController*>(&*surface)) : nullptr;
  return shelf ? shelf->GetParent() : nullptr;
}

void HarvestableItem::SetLockStatus(bool unlocked) {
  const Ref<PlxPlayerItem> parent = ParentItem();
  // An icon that exists is reused, so the click handler below is not added again on each unlock.
  // The parent is passed on every time because the item may stand on another shelf by then.
  if (unlockIcon) {
    unlockIcon->SetActive(unlocked);
    if (const auto dispenser = unlockIcon->GetComponent<AwardsDispenser>()) dispenser->SetParentInstance(parent);
    return;
  }
  if (!unlocked) return;
  const auto icon = Resources::Load<Template>(AwardsDispenser::kTemplate);
  if (!icon) return Log::Error("There is no template {}", AwardsDispenser::kTemplate);
  unlockIcon = Instantiate(icon);
  if (const auto dispenser = unlockIcon->GetComponent<AwardsDispenser>())
    dispenser->Initialize(services, playerItem, playerItem->itemID, parent);
  Object()->GetOrAddComponent<OnPointerClickHandler>()->OnClick.Add(this, &HarvestableItem::OnItemClicked);
  if (const auto anchor = Object()->FindChild("anchor")) {
    unlockIcon->SetParent(anchor, Keep::Local);
  } else {
    unlockIcon->SetParent(Object(), Keep::Local);
    unlockIcon->SetLocalPosition(kIconOffset);
  }
}

void HarvestableItem::OnItemClicked() {
  // A harvest hides the dispenser until the server allows the next one.
  if (!unlockIcon || !unlockIcon->IsActiveSelf()) return;
  if (const auto dispenser = unlockIcon->GetComponent<AwardsDispenser>()) dispenser->OnClick();
}

void HarvestableItem::OnDestroy() {
  // Names the same object and method as the AddListener call in Initialize, so that the bus stops
  // calling an item that is gone.
  NotificationService<Counts>::RemoveListener(kChannel, {this, &HarvestableItem::TriggerUpdate});
  if (unlockIcon) Destroy(unlockIcon);
}

}  // namespace pelluna
