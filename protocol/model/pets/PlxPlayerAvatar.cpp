/*
 * Implements a pet's record and what hangs on it: its wire list, clothes and outfit collections,
 * skill levels, accents, daycare window, care state and change events. Initialize fills the
 * collections from items at hand; otherwise GetClothes and GetOutfits create them on first use and
 * wait for them to load. Methods that change clothes need that collection to exist already. Its
 * item events are passed on through the pet's own until Cleanup unsubscribes and drops both
 * collections. The Notify methods compare the record with an earlier state that the caller
 * supplies.
 */
#include "protocol/model/pets/PlxPlayerAvatar.h"

#include <utility>

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/collections/IOutfitCollection.h"
#include "protocol/model/collections/RecordServices.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/AvatarAccent.h"
#include "protocol/model/pets/BabyState.h"
#include "protocol/model/pets/PlxPlayerAvatarOutfit.h"
#include "protocol/model/templates/PlxAvatarAccent.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {
namespace {

constexpr int kTopSkillLevel = 5;
/// The points at which each level starts, from level 1.
constexpr int kLevelStarts[kTopSkillLevel] = {0, 5, 15, 30, 50};

// The bonus tables are indexed by skill level, with level 0 for no points, hence one entry more
// than there are levels.
constexpr float kNegotiatingBonus[kTopSkillLevel + 1] = {0, 0.02f, 0.04f, 0.06f, 0.08f, 0.10f};
constexpr float kSpeedBonus[kTopSkillLevel + 1] = {0, 0.03f, 0.05f, 0.05f, 0.07f, 0.10f};
constexpr float kMinigameSpeedBonus[kTopSkillLevel + 1] = {0, 0.03f, 0.05f, 0.01f, 0.02f, 0.03f};

constexpr int kAccentSlots = 10;

// Slots count from 1 and the array from 0. A slot outside 1 to 10 gives the value 0, not an empty
// optional, so a caller's value_or fallback does not apply to it.
std::optional<int16_t> InSlot(int slot, const std::optional<int16_t> (&values)[kAccentSlots]) {
  if (slot < 1 || slot > kAccentSlots) return 0;
  return values[slot - 1];
}

}  // namespace

void PlxPlayerAvatar::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  // Of the parents only the ids are listed; the primaryParent and secondaryParent records that
  // Copy carries over do not travel.
  wire(avatarID, playerID, buildingID, name, bio, gender, createTS, playerAvatarOutfitId, outfitNo, x, y, z, rotation,
       parentID, parentTemplateID, parentOrdinal, playTime, lastPlay, birthDay, breed, state, rarity, babyTasks,
       growthPoints, bonusAvailable, skills, kidTasks, accent01ID, accent02ID, accent03ID, accent04ID, accent05ID,
       accent06ID, accent07ID, accent08ID, accent09ID, accent10ID, playedByID, generation, primaryParentID,
       secondaryParentID, accent01Origin, accent02Origin, accent03Origin, accent04Origin, accent05Origin,
       accent06Origin, accent07Origin, accent08Origin, accent09Origin, accent10Origin, accent01Rarity, accent02Rarity,
       accent03Rarity, accent04Rarity, accent05Rarity, accent06Rarity, accent07Rarity, accent08Rarity, accent09Rarity,
       accent10Rarity, daycareType, daycareEndDate, playerAvatarItemId);
}

void PlxPlayerAvatar::Initialize(const List<Ref<PlxPlayerItem>>& clothing, PlxOID ownerId) {
  SetClothing(oid, clothing.Where([&](const auto& item) { return item->playerAvatarId == oid; }));
  // Without an outfit id the outfits collection is left alone, and GetOutfits can still create it
  // later.
  if (!playerAvatarOutfitId) return;

  const auto items =
      clothing.Where([&](const auto& item) { return item->playerAvatarOutfitId == playerAvatarOutfitId; });
  // The outfit is put together from this record's own outfit id and number and the items tagged
  // with that id.
  const auto outfit = New<PlxPlayerAvatarOutfit>(playerAvatarOutfitId, ownerId, items);
  outfit->outfitNo = outfitNo;
  outfit->playerAvatarId = oid;
  outfit->playerId = ownerId;
  // Comes after the assignments because SetOutfit reads all of them; an unset outfitNo would be
  // written back over the pet's own.
  SetOutfit(outfit);
}

void PlxPlayerAvatar::Cleanup() {
  ReleaseClothes();
  // The member is cleared before the collection's Cleanup runs, so code reached from there finds
  // no half-closed collection, and a later GetOutfits starts a new one.
  if (outfits) std::exchange(outfits, nullptr)->Cleanup();
}

// Each subscription here needs its counterpart in ReleaseClothes, or a dropped collection could
// still call this pet.
void PlxPlayerAvatar::ListenToClothes() {
  clothes->SubscribeToUpdates({this, &PlxPlayerAvatar::UpdateClothing});
  clothes->SubscribeToTransfers({this, &PlxPlayerAvatar::TransferClothing});
}

// Unsubscribes before cleaning up, so nothing the collection raises while closing is passed on.
// Does nothing when there are no clothes, so it can be called repeatedly.
void PlxPlayerAvatar::ReleaseClothes() {
  if (!clothes) return;
  clothes->UnSubscribeToUpdates({this, &PlxPlayerAvatar::UpdateClothing});
  clothes->UnSubscribeToTransfers({this, &PlxPlayerAvatar::TransferClothing});
  std::exchange(clothes, nullptr)->Cleanup();
}

// Only the new item is passed on; listeners do not get the one it replaced.
void PlxPlayerAvatar::UpdateClothing(Ref<PlxPlayerItem>, Ref<PlxPlayerItem> newItem) {
  OnUpdateClothing.Raise(newItem);
}

void PlxPlayerAvatar::TransferClothing(Ref<PlxPlayerItem> item, bool toDestination) {
  OnTransferClothing.Raise(item, toDestination);
}

void PlxPlayerAvatar::SetClothing(PlxOID playerAvatarId, List<Ref<PlxPlayerItem>> clothingItems) {
  // Lets go of the old collection first; otherwise it would stay subscribed with no member left to
  // release it through.
  ReleaseClothes();
  clothes = RecordServices::Get().NewClothes();
  clothes->SetCollectionId(playerAvatarId, clothingItems);
  ListenToClothes();
}

// The first call creates the collection by pet and owner id and starts listening; later calls wait
// on the same one.
Promise<List<Ref<PlxPlayerItem>>> PlxPlayerAvatar::GetClothes() {
  if (!clothes) {
    clothes = RecordServices::Get().NewClothes();
    clothes->SetCollectionId(oid, playerID);
    ListenToClothes();
  }
  return clothes->WhenLoaded();
}

// Never creates the collection, so an empty list can also mean that nobody has asked for the
// clothes yet.
List<Ref<PlxPlayerItem>> PlxPlayerAvatar::GetClothesImmediate() const {
  if (!clothes) return {};
  return clothes->GetManagedCollection();
}

Promise<Ref<PlxPlayerItem>> PlxPlayerAvatar::TransferAvatarClothing(Ref<ICollectionManager<PlxPlayerItem>> source,
                                                                    Ref<PlxPlayerItem> playerItem,
                                                                    Weak<SceneObject> transferred) {
  // Also protects the read of slotIds[0] below, which needs at least one slot.
  if (!playerItem->item || playerItem->item->slotIds.IsEmpty())
    return Promise<Ref<PlxPlayerItem>>::Rejected("The item fits no clothing slot");
  // The pet and slot are set on a new item built from playerItem, so these assignments leave the
  // source's item as it was.
  const auto worn = New<PlxPlayerItem>(playerItem);
  worn->playerAvatarId = oid;
  // An item that fits several slots goes to the first one listed.
  worn->slotId = playerItem->item->slotIds[0];
  return clothes->TryTransferDataObject(source, worn, transferred);
}

Promise<bool> PlxPlayerAvatar::DressAvatar(Ref<PlxPlayerItem> playerItem, PlxOID slotId) {
  // Like the other methods that change clothes, this uses the collection directly, so Initialize,
  // SetClothing or GetClothes has to run first.
  return clothes->TryAddDataObject(playerItem, slotId.ToLong());
}

Promise<bool> PlxPlayerAvatar::UndressAvatar(Ref<PlxPlayerItem> playerItem) {
  return clothes->TryRemoveDataObject(playerItem);
}

Promise<Ref<PlxPlayerItem>> PlxPlayerAvatar::UpdateAvatarItem(Ref<PlxPlayerItem> newPlayerItem,
                                                              Weak<SceneObject> transferred) {
  return clothes->TryUpdateDataObject(newPlayerItem, transferred);
}

void PlxPlayerAvatar::SetOutfit(Ref<PlxPlayerAvatarOutfit> outfit) {
  if (!outfits) outfits = RecordServices::Get().NewOutfits();
  // The pet's outfit id and number follow the given outfit, and the collection is then set to hold
  // that one alone.
  playerAvatarOutfitId = outfit->oid;
  outfitNo = outfit->outfitNo;
  outfits->SetCollectionId(outfit->playerAvatarId, outfit->playerId, List<Ref<PlxPlayerAvatarOutfit>>{outfit});
}

Promise<List<Ref<PlxPlayerAvatarOutfit>>> PlxPlayerAvatar::GetOutfits() {
  if (!outfits) {
    outfits = RecordServices::Get().NewOutfits();
    outfits->SetCollectionId(oid, playerID);
  }
  return outfits->WhenLoaded();
}

// Creates only when nothing is saved; otherwise the first saved outfit is returned. Awaiting
// GetOutfits also ensures that the collection exists for the create call.
Promise<Ref<PlxPlayerAvatarOutfit>> PlxPlayerAvatar::CreateOutfit() {
  const auto saved = co_await GetOutfits();
  if (!saved.IsEmpty()) co_return saved[0];
  co_return co_await outfits->TryCreateDataObject();
}

Promise<Ref<PlxPlayerAvatarOutfit>> PlxPlayerAvatar::GetCurrentOutfit(bool isSyncPlayer) {
  const auto saved = co_await GetOutfits();
  // outfits is tested again because Cleanup may have dropped it while this coroutine was waiting.
  if (playerAvatarOutfitId) co_return outfits ? outfits->GetDataObject(playerAvatarOutfitId) : nullptr;
  // With isSyncPlayer set, a pet without outfits gets null and none is created for it.
  if (saved.IsEmpty() && isSyncPlayer) co_return nullptr;

  // With no current id, outfit number 1 is chosen and made current. If outfits are saved but none
  // has number 1, the result is null.
  Ref<PlxPlayerAvatarOutfit> chosen = GetCurrentOutfitImmediate();
  if (saved.IsEmpty()) chosen = co_await CreateOutfit();
  if (chosen) co_await SetCurrentOutfit(chosen);
  co_return chosen;
}

// Goes by outfit number 1, not by playerAvatarOutfitId, so it need not be the outfit the record
// names as current.
Ref<PlxPlayerAvatarOutfit> PlxPlayerAvatar::GetCurrentOutfitImmediate() const {
  if (!outfits) return nullptr;
  return outfits->GetManagedCollection().Find([](const auto& outfit) { return outfit->outfitNo == 1; });
}

Promise<bool> PlxPlayerAvatar::SetCurrentOutfit(Ref<PlxPlayerAvatarOutfit> outfit) {
  const bool isUpdated = co_await outfits->SetCurrentOutfit(outfit);
  // The record changes only once the collection has accepted the outfit, so a refusal leaves the
  // old id and number in place.
  if (isUpdated) {
    playerAvatarOutfitId = outfit->oid;
    outfitNo = outfit->outfitNo;
  }
  co_return isUpdated;
}

// Zero points mean no level, while a single point already gives level 1. With 20 points the loop
// passes the starts 5 and 15, stops at 30 and returns 3. The level bound keeps the index inside
// the table, so 50 points or more stay at level 5.
int PlxPlayerAvatar::GetLevel(int skillPoints) {
  if (skillPoints == 0) return 0;
  int level = 1;
  while (level < kTopSkillLevel && skillPoints >= kLevelStarts[level]) ++level;
  return level;
}

int PlxPlayerAvatar::GetSkillLevel(const Ref<PlxOIDIntPair>& skill) {
  return skill ? GetLevel(skill->b.value_or(0)) : 0;
}

int PlxPlayerAvatar::GetSkillLevel(SkillType skillType) const {
  // The numeric value of the SkillType is the last part of the skill item's id, so changing an
  // enum value changes which skill is found.
  const PlxOID skillId(4, PlxZqObjectTypes::ITEM, 0, static_cast<int64_t>(skillType));
  return GetSkillLevel(skills.Find([&](const auto& skill) { return skill && skill->a == skillId; }));
}

float PlxPlayerAvatar::GetSkillLevelProgress(const Ref<PlxOIDIntPair>& skill) {
  const int level = GetSkillLevel(skill);
  // At the top level the table has no next start, and at level 0 the index below would be
  // negative. Past this line the level is above 0, which proves that skill and its points are
  // present.
  if (level == 0 || level == kTopSkillLevel) return 1;
  const int start = kLevelStarts[level - 1];
  // With 20 points the level is 3, which spans 15 to 30, so the progress is 5 / 15, a third.
  return static_cast<float>(*skill->b - start) / static_cast<float>(kLevelStarts[level] - start);
}

// Returns a fraction, such as 0.06 for Negotiating at level 3. Only Negotiating and Speed have a
// bonus, and minigameMode matters to Speed alone.
float PlxPlayerAvatar::GetBonusLevel(SkillType skillType, bool minigameMode) const {
  const int level = GetSkillLevel(skillType);
  if (skillType == SkillType::Negotiating) return kNegotiatingBonus[level];
  if (skillType == SkillType::Speed) return minigameMode ? kMinigameSpeedBonus[level] : kSpeedBonus[level];
  return 0;
}

// The list has ten entries in slot order, unset ids included, so slot n is at index n - 1.
List<PlxOID> PlxPlayerAvatar::GetAccentIds() const {
  return {accent01ID, accent02ID, accent03ID, accent04ID, accent05ID,
          accent06ID, accent07ID, accent08ID, accent09ID, accent10ID};
}

std::optional<int16_t> PlxPlayerAvatar::GetAccentOrigin(int slot) const {
  return InSlot(slot, {accent01Origin, accent02Origin, accent03Origin, accent04Origin, accent05Origin, accent06Origin,
                       accent07Origin, accent08Origin, accent09Origin, accent10Origin});
}

std::optional<int16_t> PlxPlayerAvatar::GetAccentRarity(int slot) const {
  return InSlot(slot, {accent01Rarity, accent02Rarity, accent03Rarity, accent04Rarity, accent05Rarity, accent06Rarity,
                       accent07Rarity, accent08Rarity, accent09Rarity, accent10Rarity});
}

List<Ref<AvatarAccent>> PlxPlayerAvatar::GetAccents() const {
  return avatarAccents.Select([&](const auto& accent) {
    // The template's accentType is the slot number, which ties it to the pet's numbered origin and
    // rarity fields.
    const int slot = accent->accentType;
    // A rarity missing on the pet falls back to the template's; a missing origin stays empty.
    return New<AvatarAccent>(accent, GetAccentOrigin(slot), GetAccentRarity(slot).value_or(accent->rarityType));
  });
}

bool PlxPlayerAvatar::HasBeenInDaycare(DateTime serverTime, bool isQa) const {
  if (!daycareEndDate) return false;
  // Only the end is stored, so the start is found by subtracting the length of the stay.
  const DateTime start =
      daycareEndDate->AddMinutes(isQa ? -RootConst::minutesInDaycareQaAccount : -RootConst::minutesInDaycare);
  // The window opens at the start of the day, or of the hour for a QA account. A stay begun at
  // 15:40 counts until midnight, or until 16:00 for QA.
  const DateTime windowStart = isQa ? start.Date().AddHours(start.Hour()) : start.Date();
  return (serverTime - windowStart).TotalMinutes() < (isQa ? 60 : 24 * 60);
}

const Ref<BabyState>& PlxPlayerAvatar::GetBabyState() {
  // A baby with a parentID starts with randomly drawn needs, one without starts at 7, 7, 7. The
  // state is kept afterwards, so a later change of parentID does not draw again.
  if (!babyState) babyState = New<BabyState>(!parentID.IsNone());
  return babyState;
}

// Call it once this record holds the new values, with before as the old state. Each changed field
// raises its own event with the old and new value.
void PlxPlayerAvatar::NotifyGrowthChanges(const PlxPlayerAvatar& before, PlxOID context) {
  if (before.state != state) OnPlayerAvatarStateChange.Raise(before.state, state, context);
  if (before.babyTasks != babyTasks) OnPlayerAvatarBabyTasksChanged.Raise(before.babyTasks, babyTasks, context);
  if (before.kidTasks != kidTasks) OnPlayerAvatarChildTasksChanged.Raise(before.kidTasks, kidTasks, context);
  if (before.growthPoints != growthPoints)
    OnPlayerAvatarGrowthPointsChanged.Raise(before.growthPoints, growthPoints, context);
  if (before.bonusAvailable != bonusAvailable)
    OnPlayerAvatarBonusAvailableChanged.Raise(before.bonusAvailable, bonusAvailable, context);
}

void PlxPlayerAvatar::NotifyKindlesChange(const PlxPlayerAvatar& before, PlxOID context) {
  if (before.breed != breed) OnPlayerAvatarKindlesChanged.Raise(before.breed, breed, context);
}

void PlxPlayerAvatar::NotifyParentChange(const PlxPlayerAvatar& before) {
  // One event covers both fields and carries only the old values; listeners read the new ones from
  // the pet.
  if (before.parentID != parentID || before.buildingID != buildingID)
    OnPlayerAvatarParentChanged.Raise(before.parentID, before.buildingID);
}

void PlxPlayerAvatar::NotifyDaycareChange(const PlxPlayerAvatar& before, PlxOID context) {
  // The optionals themselves are compared, but the event turns absent into 0, so a change from
  // absent to 0 is raised with 0 on both sides.
  if (before.daycareType != daycareType)
    OnPlayerAvatarDaycareTypeChanged.Raise(before.daycareType.value_or(0), daycareType.value_or(0), context);
}

void PlxPlayerAvatar::Copy(const Ref<PlxZqObject>& source) {
  const auto other = source.As<PlxPlayerAvatar>();
  // A null source or another kind of record leaves this one untouched, inherited fields included.
  if (!other) return;
  PlxZqObject::Copy(source);
  // These plain assignments raise no events. A caller that wants them must keep the old state and
  // pass it to the Notify methods afterwards.
  avatarID = other->avatarID;
  playerID = other->playerID;
  buildingID = other->buildingID;
  name = other->name;
  bio = other->bio;
  gender = other->gender;
  createTS = other->createTS;
  playerAvatarOutfitId = other->playerAvatarOutfitId;
  outfitNo = other->outfitNo;
  x = other->x;
  y = other->y;
  z = other->z;
  rotation = other->rotation;
  parentID = other->parentID;
  parentTemplateID = other->parentTemplateID;
  parentOrdinal = other->parentOrdinal;
  playTime = other->playTime;
  lastPlay = other->lastPlay;
  birthDay = other->birthDay;
  breed = other->breed;
  state = other->state;
  rarity = other->rarity;
  babyTasks = other->babyTasks;
  growthPoints = other->growthPoints;
  bonusAvailable = other->bonusAvailable;
  skills = other->skills;
  kidTasks = other->kidTasks;
  accent01ID = other->accent01ID;
  accent02ID = other->accent02ID;
  accent03ID = other->accent03ID;
  accent04ID = other->accent04ID;
  accent05ID = other->accent05ID;
  accent06ID = other->accent06ID;
  accent07ID = other->accent07ID;
  accent08ID = other->accent08ID;
  accent09ID = other->accent09ID;
  accent10ID = other->accent10ID;
  generation = other->generation;
  accent01Origin = other->accent01Origin;
  accent02Origin = other->accent02Origin;
  accent03Origin = other->accent03Origin;
  accent04Origin = other->accent04Origin;
  accent05Origin = other->accent05Origin;
  accent06Origin = other->accent06Origin;
  accent07Origin = other->accent07Origin;
  accent08Origin = other->accent08Origin;
  accent09Origin = other->accent09Origin;
  accent10Origin = other->accent10Origin;
  accent01Rarity = other->accent01Rarity;
  accent02Rarity = other->accent02Rarity;
  accent03Rarity = other->accent03Rarity;
  accent04Rarity = other->accent04Rarity;
  accent05Rarity = other->accent05Rarity;
  accent06Rarity = other->accent06Rarity;
  accent07Rarity = other->accent07Rarity;
  accent08Rarity = other->accent08Rarity;
  accent09Rarity = other->accent09Rarity;
  accent10Rarity = other->accent10Rarity;
  daycareType = other->daycareType;
  daycareEndDate = other->daycareEndDate;
  playerAvatarItemId = other->playerAvatarItemId;
  // The parent records are carried over, but clothes, outfits and babyState are not: this pet
  // keeps its own collections, with their subscriptions, and its own care state.
  primaryParent = other->primaryParent;
  secondaryParent = other->secondaryParent;
}

}  // namespace pelluna
