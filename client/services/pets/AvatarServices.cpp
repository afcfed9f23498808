/*
 * Loads a collection's pets and carries the player's changes to them to the server. Answered pets
 * have their templates resolved before they enter the collection, by way of AddDataObject or
 * UpdateDataObject, so that nobody meets a pet without its template data. AddDataObject also acts
 * as a gate that only lets in pets meant for this holder. Failures travel as exceptions, mostly
 * Rejected. Pushes change the same collection while a call is under way, so methods find the held
 * pet again by its id after waiting.
 */
#include "client/services/pets/AvatarServices.h"

#include "client/services/collection/PushState.h"
#include "client/services/items/DockServices.h"
#include "client/services/pets/StatsService.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "protocol/messages/commands/inventory/PlxSetPlayerAcceptVisitorsSvc.h"
#include "protocol/messages/commands/inventory/PlxSetPlayerTradingAllowedSvc.h"
#include "protocol/messages/commands/pets/PlxAdoptPlayerAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxBreedAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxGrowAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxManageAvatarSkillSvc.h"
#include "protocol/messages/commands/pets/PlxSendAvatarToDaycareSvc.h"
#include "protocol/messages/commands/pets/PlxSetCurrentPlayerAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxUpdateAvatarIconSvc.h"
#include "protocol/messages/commands/pets/PlxUpdateAvatarNameSvc.h"
#include "protocol/messages/commands/pets/PlxUpdatePlayerAvatarSvc.h"
#include "protocol/messages/queries/players/PlxGetOtherPlayerDetailsSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerAvatarsSvc.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxAddPlayerNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectParentNotify.h"
#include "protocol/messages/world/pushes/PlxChangePlayerNotify.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/messages/world/pushes/PlxRemoveObjectNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/players/IPlayer.h"
#include "protocol/model/players/PlxOtherPlayerDetails.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/world/PlxPlayerVillager.h"

namespace pelluna {
namespace {

using Pet = Ref<PlxPlayerAvatar>;
using Pets = List<Pet>;
using Skills = List<Ref<PlxOIDIntPair>>;

bool ExistsOnServer(const Pet& pet) { return pet->oid.Server() != 0; }

// Compares the same seven fields that TryUpdateDataObject sends for a move. Keep the two lists
// alike, or a change would go unsent or be sent in vain.
bool IsElsewhere(const PlxPlayerAvatar& a, const PlxPlayerAvatar& b) {
  return a.x != b.x || a.y != b.y || a.z != b.z || a.rotation != b.rotation || a.parentID != b.parentID ||
         a.buildingID != b.buildingID || a.parentOrdinal != b.parentOrdinal;
}

/// A change without points, or with negative ones, removes the skill.
void ApplySkillChange(Skills& skills, const Ref<PlxOIDIntPair>& change) {
  const auto known = skills.Find([&](const auto& skill) { return skill && skill->a == change->a; });
  // Missing points count as -1 and so remove the skill, while 0 keeps it with no points.
  if (change->b.value_or(-1) < 0) {
    if (known) skills.Remove(known);
  } else if (known) {
    // The new points replace the old: a skill at 2 with a change of 3 ends at 3, not 5.
    known->b = change->b;
  } else {
    skills.Add(change);
  }
}

}  // namespace

// Binding again after a Cleanup lifts the release. With a starting list the collection can listen
// at once. Without one, Initialize starts listening after its fetch, so that pushes do not meet a
// collection still to be filled.
void AvatarServices::OnBound(const Pets& stateZero) {
  isReleased = false;
  if (stateZero) ListenToPushes();
}

Promise<> AvatarServices::Initialize() {
  if (managedCollection.IsEmpty()) SetCollection(co_await FetchPets(nullptr));
  // Cleanup may have run during the fetch, and a released collection must not start to listen.
  if (!isReleased) ListenToPushes();
}

void AvatarServices::Cleanup() {
  // Set so that an Initialize still waiting for its fetch sees the release when it resumes.
  isReleased = true;
  ServiceCollectionManager::Cleanup();
  // The signed-in player's pets are shared by their own collection and those of their properties.
  if (!GetSession() || IsSignedInPlayer(collectionId)) return;
  for (const Pet& pet : managedCollection) pet->Cleanup();
}

// Without filter ids it asks for the whole collection, as Initialize does. The clothing comes as
// one list for all the pets, so each pet gets the full list, and only after the templates of both
// are resolved.
Promise<Pets> AvatarServices::FetchPets(List<PlxOID> filterIds) {
  const auto answer = co_await Call<PlxGetPlayerAvatarsSvc>(collectionId, PropertyId(), filterIds);
  co_await Templates()->Resolve(answer->avatars);
  co_await Templates()->Resolve(answer->clothing);
  for (const Pet& pet : answer->avatars) pet->Initialize(answer->clothing);
  co_return answer->avatars;
}

// An empty answer becomes none instead of an error, so callers have to test for it.
Promise<Pet> AvatarServices::FetchPet(PlxOID id) { co_return (co_await FetchPets(List<PlxOID>{id})).FirstOrDefault(); }

// Reads the pets from the player's public profile instead of the pet query. Without a profile the
// list is empty, so AddPlayerNotify adds nothing.
Promise<Pets> AvatarServices::FetchPublicPets() {
  const auto profile = (co_await Call<PlxGetOtherPlayerDetailsSvc>(collectionId))->otherPlayerDetails;
  if (!profile) co_return Pets::Create();
  co_await Templates()->Resolve(profile->playerAvatars);
  co_await Templates()->Resolve(profile->clothing);
  profile->Initialize();
  co_return profile->playerAvatars;
}

Promise<Pet> AvatarServices::TryGetDataObjectImpl(PlxOID id) {
  const Pet pet = co_await FetchPet(id);
  // A pet that stands elsewhere is returned but not kept. The test for a set building matters in a
  // player's own collection, where PropertyId is none: a pet in no building would otherwise match
  // it.
  if (pet && pet->buildingID && pet->buildingID == PropertyId()) AddDataObject(pet, true, HolderId());
  co_return pet;
}

void AvatarServices::AddDataObject(Pet pet, bool notify, AddContext context) {
  // In a property's collection the holder is the property, so a pet added with the player's id as
  // its context is dropped without an error.
  if (context.IsNone() || (context.id && context.id == HolderId()) || context.object.Is<PlxPlayerVillager>()) {
    ServiceCollectionManager::AddDataObject(pet, notify, context);
  }
}

Promise<bool> AvatarServices::TryAddDataObject(Pet pet, int64_t) { return AddPet(std::move(pet), false); }

// Three cases: a held pet only gets its stats asked for, one with a server id is fetched and
// added, and a new one is adopted first. Failure shows as an exception, never as false.
Promise<bool> AvatarServices::AddPet(Pet pet, bool askAgain) {
  if (GetDataObject(pet->oid)) {
    SignedInPlayer()->GetStatsService()->AddStatsForParent(pet->oid);
  } else if (ExistsOnServer(pet)) {
    co_await AddServerPet(pet, askAgain);
  } else {
    const Pet adopted = (co_await Call<PlxAdoptPlayerAvatarSvc>(pet))->copy;
    // A copy without a server id has to be refused here, since TryAddDataObject would send it for
    // adoption again, and so on without end.
    if (!adopted || !ExistsOnServer(adopted)) throw Rejected("The server made no pet");
    co_await Templates()->Resolve(Pets{adopted});
    // With its new id the copy now takes the branch for pets that exist on the server.
    TryAddDataObject(adopted);
  }
  co_return true;
}

Promise<> AvatarServices::AddServerPet(Pet pet, bool askAgain) {
  const PlxOID id = pet->oid;
  const Pet fetched =
      co_await (askAgain ? AskAgainWhenRefused<Pet>([this, id] { return FetchPet(id); }) : FetchPet(id));
  // A record without a template id is only a stub, so the fetched one replaces it. A filled record
  // is kept as the caller gave it.
  if (!pet->avatarID.IsSet()) pet = fetched;
  if (!pet) throw Rejected("No such pet");
  co_await Templates()->Resolve(Pets{pet});

  if (IsSignedInPlayer(pet->playerID)) {
    co_await SignedInPlayer()->GetStatsService()->AddStatsForParent(pet->oid);
    const auto outfit = co_await pet->CreateOutfit();
    // Stats and outfit come before the add, so a pet of the signed-in player that cannot be
    // dressed never joins the collection.
    if (!outfit || !co_await pet->SetCurrentOutfit(outfit)) throw Rejected();
  }
  AddDataObject(pet, true, HolderId());
}

// The outcome of the removal is not looked at, so this yields true for a pet that was not held,
// too.
Promise<bool> AvatarServices::TryRemoveDataObject(Pet pet) {
  RemoveDataObject(pet);
  co_return true;
}

// The pet must be a changed copy: edits made on the held record itself show no difference, and
// nothing is sent. Only one kind of change goes out per call, so a pet both moved and renamed
// sends its move, and the new name needs another call.
Promise<Pet> AvatarServices::TryUpdateDataObject(Pet pet, Weak<SceneObject>) {
  const Pet held = GetDataObject(pet->oid);
  if (!held) throw Rejected("No such pet");

  if (IsElsewhere(*pet, *held)) {
    const auto answer = co_await Call<PlxUpdatePlayerAvatarSvc>(pet->oid, pet->x, pet->y, pet->z, pet->rotation,
                                                                pet->parentID, pet->buildingID, pet->parentOrdinal);
    co_await Refresh(answer->playerAvatar);
  } else if (pet->name != held->name || pet->bio != held->bio || pet->gender != held->gender) {
    const auto request = New<PlxUpdateAvatarNameSvc::PlxRequest>(pet->name, pet->bio, pet->gender, pet->oid);
    co_await Call<PlxUpdateAvatarNameSvc>(request);
    // The answer brings no pet, so the held one takes the values that were sent. They come from
    // the request, as the caller may have changed the copy during the wait.
    if (const Pet current = GetDataObject(pet->oid)) {
      current->name = request->avatarName;
      current->bio = request->avatarBio;
      current->gender = request->avatarGender;
    }
  } else if (pet->state != held->state) {
    // The new life stage arrives as a push.
    const auto answer = co_await Call<PlxGrowAvatarSvc>(pet->oid, false);
    // The answered pet is not stored, only its templates are loaded. The pet returned below can
    // therefore still show the old life stage.
    if (answer->playerAvatar) co_await Templates()->Resolve(Pets{answer->playerAvatar});
  } else if (pet->daycareType != held->daycareType) {
    // Only the id is sent. The daycare type in the copy just selects this branch, and the server's
    // answer decides the new one.
    co_await Refresh((co_await Call<PlxSendAvatarToDaycareSvc>(pet->oid))->playerAvatar);
  }
  // With no difference at all this is the held pet, and it is none if the pet was removed during a
  // call.
  co_return GetDataObject(pet->oid);
}

// The server's record, not the caller's copy, becomes the held one. Its templates are resolved
// first, since UpdateDataObject makes it visible to others.
Promise<> AvatarServices::Refresh(Pet answered) {
  if (!answered) throw Rejected("The server did not change the pet");
  co_await Templates()->Resolve(Pets{answered});
  UpdateDataObject(answered);
}

Promise<Pet> AvatarServices::TrySetCurrentDataObject(Pet pet) {
  if (pet->state == PlxAvatar::STATE_BABY) co_return New<PlxPlayerAvatar>();
  const Pet active = (co_await Call<PlxSetCurrentPlayerAvatarSvc>(pet->oid))->activePlayerAvatar;
  // The server names the active pet, which may differ from the one asked for. It yields none if
  // that pet is not held here.
  co_return active ? GetDataObject(active->oid) : nullptr;
}

// Parents and price are settled before the baby is looked at, so they are taken over even when the
// answer holds no baby and this throws.
Promise<Pet> AvatarServices::TryCombineDataObjects(Pet first, Pet second, Pet claimedBaby, CombineOptions options) {
  const auto request = New<PlxBreedAvatarSvc::PlxRequest>();
  request->firstParentID = first->oid;
  request->secondParentID = second->oid;
  if (claimedBaby) request->claimedBabyID = claimedBaby->oid;
  request->virtualOnly = !options.keep;
  request->useToken = options.useTokens;
  const auto answer = co_await Call<PlxBreedAvatarSvc>(request);

  GetSession()->babyJustBred = true;
  const Pet primaryParent = RefreshParent(request->firstParentID, answer->firstParent);
  const Pet secondaryParent = RefreshParent(request->secondParentID, answer->secondParent);
  // Only the first cost that is an inventory item leaves the dock. Costs of other types are not
  // handled here, and a missing quantity counts as 0.
  const auto paid = answer->cost.Find([](const auto& cost) { return IsOfType(cost->a, PlxZqObjectTypes::INVENTORY); });
  if (paid) Dock()->RemoveFromInventory(paid->a, paid->b.value_or(0));

  const Pet baby = answer->babyAvatar;
  if (!baby) throw Rejected("The server made no baby");
  co_await Templates()->Resolve(Pets{baby});
  baby->primaryParent = primaryParent;
  baby->secondaryParent = secondaryParent;
  // A baby without a server id, as a trial breeding may bring, is returned to the caller but does
  // not join the collection.
  if (ExistsOnServer(baby)) {
    AddDataObject(baby, true, HolderId());
    if (answer->avatarItems) {
      // Not waited for: the baby is returned while the templates of its items may still be
      // loading.
      Templates()->Resolve(answer->avatarItems).Done(this, [](const auto& items) {
        Dock()->AddToInventory(items, true);
      });
    }
  }
  co_return baby;
}

/// A parent that the answer leaves out is no longer the player's.
Pet AvatarServices::RefreshParent(PlxOID id, const Pet& answered) {
  if (!answered) {
    RemoveDataObject(id);
    return nullptr;
  }
  UpdateDataObject(answered);
  // Returns the collection's own record after the update, so that the baby's parent links point to
  // what is held.
  return GetDataObject(answered->oid);
}

Promise<AwardList> AvatarServices::AddEvent(String eventId, PlxOID eventObjectId, PlxOID targetEventId,
                                            PlxOID targetEventTemplateId, int eventQuantity, bool returnRewards,
                                            List<String> dynamicAttributes, bool broadcast) {
  const AwardList awards = co_await ReportEvent({eventId, eventObjectId, targetEventId, targetEventTemplateId,
                                                 eventQuantity, returnRewards, dynamicAttributes, broadcast});
  co_return co_await ProcessAwards(awards);
}

Promise<Skills> AvatarServices::ConsumeSkillItem(PlxOID playerAvatarId, Ref<PlxPlayerItem> skillCard,
                                                 PlxOID replaceSkill) {
  // The request marks the card with 1 and the skill to give up with 0. Locally a skill goes only
  // when the answer gives it negative or missing points.
  Skills wanted = {New<PlxOIDIntPair>(skillCard->oid, 1)};
  if (replaceSkill) wanted.Add(New<PlxOIDIntPair>(replaceSkill, 0));
  const Skills changes = (co_await Call<PlxManageAvatarSkillSvc>(playerAvatarId, wanted))->states;

  // An empty answer means that nothing changed, so the card stays in the dock.
  if (!changes.IsEmpty()) Dock()->RemoveDataObject(skillCard->oid);
  if (const Pet pet = GetDataObject(playerAvatarId)) {
    for (const auto& change : changes) ApplySkillChange(pet->skills, change);
  }
  co_return changes;
}

Promise<bool> AvatarServices::SetAvatarItems(List<Ref<PlxItem>> itemList) {
  // The entries count by position. A short list or an empty entry gives an id of none, so a list
  // of two items leaves the third id unset.
  const auto idAt = [&](int index) {
    return itemList.HasIndex(index) && itemList[index] ? itemList[index]->oid : PlxOID();
  };
  const auto request = New<PlxUpdateAvatarIconSvc::PlxRequest>(idAt(0), idAt(1), idAt(2));
  if (!(co_await Call<PlxUpdateAvatarIconSvc>(request))->isUpdated) co_return false;

  const auto player = SignedInPlayer();
  // The answer only says whether it worked, so the player's record takes the ids that were sent,
  // including unset ones. After a refusal it stays untouched.
  player->backgroundID = request->backgroundID;
  player->imageID = request->imageID;
  player->borderID = request->borderID;
  // The new ids need their templates before the caller is told of success.
  co_await Templates()->Resolve(Ref<IPlayer>(player));
  co_return true;
}

// The answer is not read: a call that does not throw yields the value that was asked for.
Promise<bool> AvatarServices::SetAllowVisitor(bool allowed) {
  co_await Call<PlxSetPlayerAcceptVisitorsSvc>(allowed);
  co_return allowed;
}

// Works like SetAllowVisitor, and likewise writes nothing to the player's record here.
Promise<bool> AvatarServices::SetAllowTrading(bool allowed) {
  co_await Call<PlxSetPlayerTradingAllowedSvc>(allowed);
  co_return allowed;
}

}  // namespace pelluna
