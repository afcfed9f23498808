/*
 * Fetches and caches store offers, carries purchases and sales through to what the player owns,
 * and uploads pictures in pieces. BuyStoreItem hands its answer to Deliver, which starts one
 * delivery for each kind of goods; they share a single Deferred, and the first to resolve it
 * decides what the buyer is told. GetStoreItems leaves two things behind that a purchase later
 * uses, the cache and currentStoreId, from which UpdateLock finds the offers to relock. Bought and
 * awarded items enter the player's inventory through the dock.
 */
#include "client/services/items/ShopServices.h"

#include <algorithm>
#include "client/session/SessionStage.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/stores/PlxStoreItem.h"

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "core/time/Clock.h"
#include "protocol/messages/commands/stores/PlxFindStoreByStoreItemIDSvc.h"
#include "protocol/messages/commands/stores/PlxPurchaseItemsSvc.h"
#include "protocol/messages/commands/votes/PlxUploadPictureSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleCountSvc.h"
#include "protocol/messages/queries/stores/PlxGetBuyBackStoreItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetStoreItemsSvc.h"
#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/stores/PlxStoreTheme.h"
#include "protocol/session/PlxErrorMessage.h"
#include "protocol/session/ViewContext.h"

namespace pelluna {

const SessionStep kSessionStep(SessionStage::Login, 70, "ShopServices",
                               [](SessionContext& root, const Ref<PlxPlayer>&) { root.AddService<ShopServices>(); });

namespace {

constexpr size_t kChunkSize = 40'000;

Ref<DockServices> Dock() { return ServiceManager::GetSessionContext()->GetService<DockServices>(); }

}  // namespace

// Owns its contents, because SendChunks goes on reading them between calls, after UploadPicture
// has returned.
struct ShopServices::Upload {
  String description;
  Bytes picture;
  PlxOID playerQuestId;
  PlxOID questId;
  PlxOID objectId;
};

Promise<ShopServices::Offers> ShopServices::GetStoreItems(PlxOID storeId, PlxOID categoryId,
                                                          StoreItemRetrievalFlags flags) {
  // Set even when the cache has the answer, since UpdateLock takes it as the store that a purchase
  // was made in.
  currentStoreId = storeId;
  const std::pair key(storeId, categoryId);
  if (!storeItemCache.contains(key)) {
    const Offers offers =
        (co_await Call<PlxGetStoreItemsSvc>(storeId, categoryId, static_cast<int>(flags), String("")))->storeItems;
    co_await Templates()->Resolve(offers);
    // If two requests for the same key overlap, the first list stored wins and both callers get
    // it. UpdateLock therefore changes the offers that every caller holds.
    storeItemCache.try_emplace(key, offers);
  }
  co_return storeItemCache.at(key);
}

// A cached list reaches the handler before this method returns; a fetched one comes later. Callers
// must be ready for both.
void ShopServices::GetStoreItems(PlxOID storeId, PlxOID categoryId, StoreItemRetrievalFlags flags,
                                 const CallbackDelegate<Offers>& handler, const CallbackDelegate<>& onFailure) {
  currentStoreId = storeId;
  if (const auto cached = storeItemCache.find({storeId, categoryId}); cached != storeItemCache.end())
    return handler(Offers(cached->second));
  GetStoreItems(storeId, categoryId, flags)
      .Done(this, [handler](const Offers& offers) { handler.InvokeGuarded(offers); })
      .Fail(this, [onFailure] { onFailure.InvokeGuarded(); });
}

Promise<PlxOID> ShopServices::GetStoreByStoreItem(PlxOID storeItemId) {
  co_return (co_await CallQuietly<PlxFindStoreByStoreItemIDSvc>(storeItemId))->storeID;
}

// Only the store's default category is searched, so an offer listed elsewhere in the store comes
// back empty. The lookup also makes that store the current one.
Promise<Ref<PlxStoreItem>> ShopServices::GetStoreItemByStoreItemId(PlxOID storeItemId) {
  const PlxOID storeId = co_await GetStoreByStoreItem(storeItemId);
  const Offers offers = co_await GetStoreItems(storeId, kDefaultNpcCategory, StoreItemRetrievalFlags::EXCLUDE_BUYBACK);
  co_return offers.Find([&](const auto& offer) { return offer->oid == storeItemId; });
}

Promise<ShopServices::Offers> ShopServices::GetBuyBackStoreItems(PlxOID storeId, List<PlxOID> itemIds) {
  co_return (co_await Call<PlxGetBuyBackStoreItemsSvc>(storeId, itemIds))->storeItems;
}

// The promise settles when the goods are ready, not when the server answers. A refusal rejects it
// with the application code.
Promise<ShopServices::Purchase> ShopServices::BuyStoreItem(PlxOID storeId, const Offers& offers,
                                                           PlxOID buybackContainerId, PlxOID buybackContainerTypeId) {
  const Deferred<Purchase> result;
  // Quiet, but with the code: the buyer explains a refusal.
  const auto rejectWithCode = [](Ref<PlxSession>, Ref<PlxErrorMessage> error, Ref<PlxRequestMessage>,
                                 ViewContext context) { context.deferred.Reject(error->AppCode()); };
  CallWith<PlxPurchaseItemsSvc>(rejectWithCode, storeId, offers, buybackContainerId, buybackContainerTypeId)
      .Done(this, [this, result](const Ref<PlxPurchaseItemsSvc::PlxResponse>& answer) { Deliver(*answer, result); })
      .Fail(this, [result](const Reason& reason) { result.Reject(reason); });
  return result.GetPromise();
}

// Each delivery awaits its own templates and may finish in any order. If none of them resolves the
// result, because the answer was empty or the deliveries failed, the final step rejects it, so the
// buyer is not left waiting.
void ShopServices::Deliver(const PlxPurchaseItemsSvc::PlxResponse& answer, const Deferred<Purchase>& result) {
  const bool hasProperties = !answer.purchasedPlayerMazes.IsEmpty();
  std::vector<PromiseBase> deliveries;
  if (!answer.avatarAdoptionItems.IsEmpty()) deliveries.push_back(DeliverItems(answer.avatarAdoptionItems, result));
  if (hasProperties) deliveries.push_back(DeliverProperties(answer.purchasedPlayerMazes, result));
  // When properties were bought too, the items go to the dock without touching the result.
  // Otherwise they could settle it first, and the buyer would not be given the properties.
  if (!answer.purchasedPlayerItems.IsEmpty())
    deliveries.push_back(
        DeliverItems(answer.purchasedPlayerItems, hasProperties ? std::nullopt : std::optional(result)));
  if (!answer.purchasedPlayerAvatars.IsEmpty())
    deliveries.push_back(DeliverPets(answer.purchasedPlayerAvatars, result));
  if (!answer.returnedPlayerQuestItems.IsEmpty())
    deliveries.push_back(DeliverQuestObjects(answer.returnedPlayerQuestItems, true, result));
  if (!answer.purchasedPlayerQuestItems.IsEmpty())
    deliveries.push_back(DeliverQuestObjects(answer.purchasedPlayerQuestItems, false, result));
  if (ApplyProcessed(answer.processedStoreItems)) result.Resolve(Purchase{.soldOffers = answer.processedStoreItems});
  // Too late if any of the above has yielded.
  AllSettled(deliveries).Done(this, [result] { result.Reject(); });
}

// The result is resolved before the items enter the dock. Without a result they are still added.
Promise<> ShopServices::DeliverItems(List<Ref<PlxPlayerItem>> items, std::optional<Deferred<Purchase>> result) {
  co_await Templates()->Resolve(items);
  if (result) result->Resolve(Purchase{.items = items});
  Dock()->AddToInventory(items, true);
}

// The properties get their home and pieces before the buyer sees them. They are not put into any
// collection here; the buyer receives them in the Purchase.
Promise<> ShopServices::DeliverProperties(List<Ref<PlxPlayerMaze>> properties, Deferred<Purchase> result) {
  co_await Templates()->Resolve(properties);
  for (const auto& property : properties) {
    property->SetParent(GetSession()->CurrentHome());
    property->InitializeMazePieces();
  }
  result.Resolve(Purchase{.properties = properties});
}

// The first pet joins the player before the result is resolved, so the buyer finds it there. If
// that step fails, this delivery resolves nothing.
Promise<> ShopServices::DeliverPets(List<Ref<PlxPlayerAvatar>> pets, Deferred<Purchase> result) {
  co_await Templates()->Resolve(pets);
  co_await SignedInPlayer()->AddAvatar(pets.First());
  result.Resolve(Purchase{.pets = pets});
}

// Returned objects are marked with a quantity of -1, which lets the buyer tell them from bought
// ones, and no notification is sent for them.
Promise<> ShopServices::DeliverQuestObjects(List<Ref<PlxPlayerQuestObject>> objects, bool wereReturned,
                                            Deferred<Purchase> result) {
  co_await Templates()->Resolve(objects);
  for (const auto& object : objects) {
    if (wereReturned) {
      object->quantity = -1;
    } else {
      SendAsNotification(*object);
    }
  }
  result.Resolve(Purchase{.questObjects = objects});
}

// Yields true only for a buyback offer that lists stacks, which means the player sold something.
// Each stack loses its quantity in transit, so the seller must set that before calling
// BuyStoreItem. Other offers only have their lock refreshed.
bool ShopServices::ApplyProcessed(const Offers& offers) {
  bool hasSold = false;
  for (const auto& offer : offers) {
    if (!offer->isBuyBack) {
      UpdateLock(*offer);
    } else if (offer->playerItemsMap) {
      hasSold = true;
      for (const auto& stack : offer->playerItemsMap) Dock()->UpdateInventory(stack->a);
    }
  }
  return hasSold;
}

// An offer can be cached under several categories, so each of its themes is tried as a category of
// the current store. Themes that have not been listed yet are skipped; their offers will be
// fetched when they are.
void ShopServices::UpdateLock(const PlxStoreItem& offer) {
  for (const auto& theme : offer.storeThemes) {
    const auto listed = storeItemCache.find({currentStoreId, theme->oid});
    if (listed == storeItemCache.end()) continue;
    if (const auto cached = listed->second.Find([&](const auto& other) { return other->oid == offer.oid; }))
      cached->SetLockFlag(offer.locked);
  }
}

// An item takes precedence over a quest object in the same award, while a pet is announced in
// addition to either.
void ShopServices::ProcessAwards(const List<Ref<PlxQuestAwardElement>>& awards) {
  for (const auto& award : awards) {
    if (award->playerItem) {
      Dock()->AddToInventory({award->playerItem}, true);
    } else if (award->playerQuestObject) {
      SendAsNotification(*award);
    }
    if (award->playerAvatar) AnnouncePet(*award);
  }
}

// Builds the push on the client and publishes it on the avatar channel, so listeners there learn
// of an awarded pet in the same form as from the server.
void ShopServices::AnnouncePet(const PlxQuestAwardElement& award) {
  const auto push = New<PlxNotificationNotify>();
  const auto body = push->Body();
  body->oid = NotificationId(PlxNotificationTypes::AWARD_OFFERRED);
  body->pid = award.playerAvatar->playerID;
  body->playerNotificationID = PlxOID::Unset();
  body->objectID = award.playerAvatar->oid;
  body->objectID2 = award.playerAvatar->avatarID;
  body->source = "Internal";
  body->sendingObjectID = award.sendingObjectID;
  body->quantity = 1;
  body->currentServerTime = body->targetTime = Clock::Now();
  NotificationService<Ref<PlxClientNotify>>::Notify(PlxNotificationNotify::AvatarChannel(), push);
}

Promise<int64_t> ShopServices::GetRuleCount(PlxOID instanceId, PlxOID templateId, PlxOID locationId, String expression,
                                            bool evaluate, PlxOID ownerId) {
  // The request takes ownerId before evaluate, the reverse of this method's own order.
  co_return (co_await Call<PlxGetRuleCountSvc>(instanceId, templateId, locationId, expression, ownerId, evaluate))
      ->count;
}

// The same Deferred is both settled by the upload and used by it to report progress.
Promise<> ShopServices::UploadPicture(const String& description, Bytes picture, PlxOID playerQuestId, PlxOID questId,
                                      PlxOID objectId) {
  const Deferred<> result;
  result.Follow(SendChunks({description, std::move(picture), playerQuestId, questId, objectId}, result));
  return result.GetPromise();
}

// Chunks are awaited one at a time, so they arrive in order and a failure stops the rest. A
// picture of 100,000 bytes goes as 40,000, 40,000 and 20,000, the last one flagged. One of 80,000
// needs a third, empty chunk to carry the flag, which is why the loop also runs when start equals
// the size.
Promise<> ShopServices::SendChunks(Upload upload, Deferred<> progress) {
  const Bytes& picture = upload.picture;
  // The last chunk is the first that is not full, and so may be empty.
  for (size_t start = 0; start <= picture.size(); start += kChunkSize) {
    // Progress is the number of bytes already accepted, not a fraction.
    if (start > 0) progress.ReportProgress(static_cast<float>(start));
    const size_t length = std::min(picture.size() - start, kChunkSize);
    const Bytes chunk(picture.data() + start, picture.data() + start + length);
    co_await Call<PlxUploadPictureSvc>(upload.description, chunk, length < kChunkSize, upload.objectId,
                                       upload.playerQuestId, upload.questId);
  }
}

}  // namespace pelluna
