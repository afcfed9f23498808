/*
 * Carries a crib from purchase to celebration. ReserveItem buys it, and after placement Success
 * asks the server to move the baby, handing the rest to a second instance of this component on the
 * home. That carrier waits for the stored baby's parent to change, then throws confetti, buys and
 * puts on a diaper, and shows hearts. It destroys itself at the end, or when the move is refused.
 */
#include "world/pets/babies/CribItemController.h"

#include "client/services/items/ShopServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/outfits/OutfitController.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/homes/placement/FloorController.h"
#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/property/HomeController.h"
#include "world/homes/property/HomeTheme.h"
#include "world/pets/babies/CribStoreController.h"

namespace pelluna {
namespace {

constexpr float kHeartSeconds = 6;

Ref<ShopServices> Shop() { return BaseController::GetSessionContext()->AddService<ShopServices>(); }

// Skips a controller whose own controller is not set yet, so callers may use that field of the
// result unchecked. Null when the pet has no such model in the scene.
Weak<PlayerAvatarController> ModelOf(PlxOID petId) {
  for (const auto& each : FindAllInScene<PlayerAvatarController>()) {
    if (each->PlayerAvatar && each->PlayerAvatar->oid == petId && each->controller) return each;
  }
  return nullptr;
}

}  // namespace

PELLUNA_COMPONENT(CribItemController);

Ref<PlxStoreItem> CribItemController::FindDiaper(const List<Ref<PlxStoreItem>>& offers) {
  return offers.Find([](const auto& offer) { return offer && offer->item && offer->item->name.View() == kDiaperName; });
}

// The floor is remembered before the wait. Without a shop controller the purchase goes out with an
// empty store id.
Promise<List<Ref<PlxPlayerItem>>> CribItemController::ReserveItem(Weak<FloorController> destination) {
  target = destination;
  const PlxOID store = StoreController ? StoreController->Id() : PlxOID();
  const ShopServices::Purchase bought = co_await Shop()->BuyStoreItem(store, {StoreItem});
  co_return bought.items;
}

void CribItemController::Success(Vector3 position, Quaternion rotation, const Ref<PlxPlayerItem>& item,
                                 const Weak<FloorController>& floor) {
  const auto home = FindInScene<HomeController>();
  const auto baby = StoreController ? StoreController->PlayerAvatar : nullptr;
  if (!home || !baby) return;
  // The shop closes now; what follows the server's answer is carried by the home.
  const auto carrier = home->Object()->AddComponent<CribItemController>();
  carrier->target = floor;
  carrier->playerItem = item;
  carrier->playerAvatar = baby;

  const auto server = CorvantaConversion::ToCorvantaInventoryPosition(position, rotation);
  const auto player = GetSession()->Player();
  // The move has to be watched on the player's own record of the baby, since that is where the
  // change of parent is announced; without it there is nothing to wait for and the carrier goes.
  const Ref<PlxPlayerAvatar> stored = player->GetAvatar(baby->oid);
  if (!stored) {
    Destroy(carrier);
    return;
  }
  // The new place is written to a copy, so the stored baby is not altered while the request is
  // prepared.
  const auto moved = New<PlxPlayerAvatar>(stored);
  moved->parentID = item->oid;
  const auto property = floor ? floor->FindInParents<HomeTheme>() : nullptr;
  // A floor outside any HomeTheme, or no floor, gives an empty building id.
  moved->buildingID = property ? property->Id() : PlxOID();
  moved->parentOrdinal = 0;
  moved->x = server->x;
  moved->y = server->y;
  moved->z = server->z;
  // Subscribed before the update is sent, so the change cannot come before there is a listener.
  stored->OnPlayerAvatarParentChanged.Add(carrier, &Self::CribItemController_OnPlayerAvatarParentChanged);
  carrier->playerAvatar = stored;
  // A refused move never changes the parent, and so would leave the carrier waiting for good.
  player->UpdateAvatar(moved).Fail(carrier, [carrier](const Reason&) { Destroy(carrier); });
}

void CribItemController::CribItemController_OnPlayerAvatarParentChanged(PlxOID, PlxOID) {
  // Removed first, so that a later move of the baby cannot start a second purchase. The carrier's
  // playerAvatar is by now the stored record it subscribed to.
  playerAvatar->OnPlayerAvatarParentChanged.Remove(this, &Self::CribItemController_OnPlayerAvatarParentChanged);
  AddCelebratoryEffects(target, playerItem);
  // Its work done, with or without the diaper, the carrier goes.
  DressBaby().Finally(this, [this] { Destroy(this); });
}

void CribItemController::AddCelebratoryEffects(const Weak<FloorController>& floor, const Ref<PlxPlayerItem>& item) {
  if (!floor || !item) return;
  const auto confetti = Resources::Load<Template>("PetAnimationParticles/ConfettiExplosion/Confetti_Explosion");
  for (const auto& placed : floor->FindAllInChildren<PlacedItemController>()) {
    // The match is by itemID, not by the oid of the single item, so each placed item of that kind
    // on the floor gets confetti.
    if (placed->GetPlayerItem() && placed->GetPlayerItem()->itemID == item->itemID && confetti) {
      Instantiate(confetti, placed->Object());
    }
  }
}

// An empty list means that the store has no diaper, while a failed request rejects the promise;
// DressBaby treats both alike.
Promise<List<Ref<PlxPlayerItem>>> CribItemController::BuyDiaper() {
  const auto offers =
      co_await Shop()->GetStoreItems(kDiaperStore, kDiaperCategory, StoreItemRetrievalFlags::EXCLUDE_BUYBACK);
  // A store without the diaper leaves the baby as it is.
  const auto diaper = FindDiaper(offers);
  if (!diaper) {
    Log::Warning("The diaper store offers no {}", kDiaperName);
    co_return List<Ref<PlxPlayerItem>>::Create();
  }
  diaper->requestedQuantity = 1;
  const ShopServices::Purchase bought = co_await Shop()->BuyStoreItem(kDiaperStore, {diaper});
  co_return bought.items;
}

Promise<> CribItemController::DressBaby() {
  const Ref<PlxPlayerAvatar> baby = playerAvatar;
  const auto me = PlayerInstancesController::GetPlayerController(GetSession()->Player()->oid);
  if (!me) co_return;
  // The model is made before the diaper is bought, because ModelOf below can only find a baby that
  // stands in the scene.
  co_await me->InstantiateInactivePlayerAvatars({baby}, Vector3::Zero(), false);

  // Without the diaper there are no hearts either.
  const auto buying = BuyDiaper();
  // Succeeds turns a rejection into false, so a failed purchase ends here quietly, and the test
  // for an empty list makes First safe to call further down.
  if (!co_await buying.Succeeds() || buying.Value().IsEmpty()) co_return;
  const List<Ref<PlxPlayerItem>> bought = buying.Value();
  const auto model = ModelOf(baby->oid);
  if (model && model->outfitController) {
    model->outfitController->AddClothingItem(bought.First(), true);
  } else {
    Log::Error("Null avatar");
  }
  // The active pet shares the hearts when there is one; otherwise the baby gets them alone.
  const auto pet = PlayerInstancesController::CurrentPlayerAvatar();
  AddHearts(pet && pet->PlayerAvatar ? List<Ref<PlxPlayerAvatar>>{baby, pet->PlayerAvatar}
                                     : List<Ref<PlxPlayerAvatar>>{baby});
}

void CribItemController::AddHearts(const List<Ref<PlxPlayerAvatar>>& pets) {
  for (const auto& pet : pets) {
    const auto model = ModelOf(pet->oid);
    const auto body = model ? model->controller.As<Component>()->Object() : nullptr;
    // A pet model that marks no place for bubbles has them over its head.
    const auto marked = body ? body->FindDescendant("SpeechBubble") : nullptr;
    // The marked place wins, then the head; a pet without a model has neither and is passed over.
    const auto bubble = marked ? marked : model ? model->controller->GetHead() : nullptr;
    if (!bubble) continue;
    const bool baby = pet->state == PlxAvatar::STATE_BABY;
    const auto heart =
        Resources::Load<Template>(baby ? "PetAnimationParticles/heartBaby" : "PetAnimationParticles/heartPet");
    // Each heart is destroyed after kHeartSeconds, so no one has to keep track of it.
    if (heart) Destroy(Instantiate(heart, bubble), kHeartSeconds);
  }
}

}  // namespace pelluna
