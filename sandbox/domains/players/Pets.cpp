/*
 * Keeps each player's pets and outfits in the saved state, answers the calls that read or change
 * them, and defines how species and accents are read from the catalogue. A pet starts as a draft
 * built from a species, is stored as a copy under a new id, and can then be given an outfit that
 * points back to it. The handlers look up the caller's pet through the saved section, which
 * refuses unknown ids, and change that record in place. A new current pet, a new parent and a new
 * stage are also passed on to onlookers.
 */
#include "sandbox/domains/players/Pets.h"

#include "core/time/Clock.h"
#include "protocol/messages/commands/pets/PlxGrowAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxSetCurrentPlayerAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxUpdateAvatarNameSvc.h"
#include "protocol/messages/commands/pets/PlxUpdatePlayerAvatarSvc.h"
#include "protocol/messages/queries/players/PlxGetAvatarsSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerAvatarsSvc.h"
#include "protocol/messages/queries/players/PlxGetPublicAvatarAccentsByOIDsSvc.h"
#include "protocol/messages/world/pushes/PlxChangeObjectNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectParentNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/pets/PlxPlayerAvatarOutfit.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxAvatarAccent.h"
#include "sandbox/domains/pets/Daycare.h"
#include "sandbox/domains/pets/Growth.h"
#include "sandbox/domains/places/Homes.h"
#include "sandbox/domains/places/Presence.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/things/Inventory.h"

namespace pelluna::sandbox {
namespace {

using Types = PlxZqObjectTypes;

/// Species and pets name their ten accent slots alike.
template <class Record>
PlxOID& AccentSlot(Record& record, int slot) {
  // Slots count from 1, so slot 3 is the element at index 2, accent03ID. Slot 0 or 11 makes at()
  // throw. The array is temporary but holds pointers into the record, so the reference stays good
  // for as long as the record does.
  return *std::array{&record.accent01ID, &record.accent02ID, &record.accent03ID, &record.accent04ID, &record.accent05ID,
                     &record.accent06ID, &record.accent07ID, &record.accent08ID, &record.accent09ID, &record.accent10ID}
              .at(slot - 1);
}

const Handler<PlxGetAvatarsSvc> kGetSpecies(
    [](Call& call, auto& request, auto& answer) {
      answer.avatars = call.GetCatalogue().FindAll(kSpecies, request.avatarIDS);
    },
    Access::Anyone);

const Handler<PlxGetPublicAvatarAccentsByOIDsSvc> kGetAccents(
    [](Call& call, auto& request, auto& answer) {
      answer.accents = call.GetCatalogue().FindAll(kAccents, request.oids);
    },
    Access::Anyone);

const Handler<PlxGetPlayerAvatarsSvc> kGetPets([](Call& call, auto& request, auto& answer) {
  // Runs before the pets are read, so that the answer reflects the stays it ends.
  EndStaysOver(call.sandbox, request.playerId);
  for (const auto& pet : call.sandbox.Saved().Of<Pets>(request.playerId).pets) {
    // The bonus comes back with the day; it changes as its owner looks, so that others see only what it was.
    if (request.playerId == call.player) RefreshBonus(call.sandbox, call.player, *pet);
  }
  answer.avatars = call.sandbox.Saved().Of<Pets>(request.playerId).pets.Where([&](const auto& pet) {
    // Ids in the request decide alone, and the home is then ignored. With neither ids nor a home,
    // every pet is answered.
    if (!request.filterIDs.IsEmpty()) return request.filterIDs.Contains(pet->oid);
    return !request.playerMazeId || pet->buildingID == request.playerMazeId;
  });
  answer.clothing = call.sandbox.Saved().Of<Inventory>(request.playerId).WornBy(answer.avatars);
});

const Handler<PlxSetCurrentPlayerAvatarSvc> kSetCurrent([](Call& call, auto& request, auto& answer) {
  answer.activePlayerAvatar = call.My<Pets>().Pet(request.playerAvatarId);
  // Checked before the current pet is replaced, so a refused baby leaves the old choice in place.
  Require(answer.activePlayerAvatar->state != PlxAvatar::STATE_BABY, PlxUserAC::PLAYER_AVATAR_INVALID);
  // The old id is kept because both the time of last play and the swap below need it.
  const PlxOID previous = std::exchange(call.My<Pets>().current, request.playerAvatarId);
  // The pet that gives way was played with until now, which My Pets shows under "Last played".
  if (previous != request.playerAvatarId)
    if (const auto left = call.My<Pets>().pets.Find([&](const auto& pet) { return pet->oid == previous; }))
      left->lastPlay = Clock::UtcNow();
  SwapPresentPet(call.sandbox, call.player, previous, request.playerAvatarId);
  AnnounceProfile(call.sandbox, call.player);
});

// The current pet plays for as long as its owner does.
const OnSignOut kPlayedUntilSignOut([](Sandbox& sandbox, PlxOID player, bool) {
  Pets& pets = sandbox.Saved().Of<Pets>(player);
  // A player without a current pet matches nothing here, and nothing is written.
  if (const auto pet = pets.pets.Find([&](const auto& each) { return each->oid == pets.current; }))
    pet->lastPlay = Clock::UtcNow();
});

const Handler<PlxUpdatePlayerAvatarSvc> kMove([](Call& call, auto& request, auto& answer) {
  const Ref<PlxPlayerAvatar> pet = answer.playerAvatar = call.My<Pets>().Pet(request.playerAvatarId);
  // Despite its name, parentTypeID is the property that becomes the pet's buildingID below. An
  // empty one skips the lookup and leaves the pet in no building.
  if (request.parentTypeID) call.My<Home>().Property(request.parentTypeID);
  const PlxOID oldParent = std::exchange(pet->parentID, request.parentID);
  const bool isOnItem = request.parentID.ObjectType() == Types::INVENTORY;
  // Just an inventory item has a kind to record. For any other parent the field is emptied, so
  // that the kind of an earlier seat does not linger.
  pet->parentTemplateID = isOnItem ? call.My<Inventory>().Item(request.parentID)->itemID : PlxOID();
  pet->parentOrdinal = request.parentOrdinal;
  pet->buildingID = request.parentTypeID;
  pet->x = request.x;
  pet->y = request.y;
  pet->z = request.z;
  pet->rotation = request.rotation;
  // A pet that moves about under the same parent has its new position stored, but no change of
  // parent is announced.
  if (oldParent == pet->parentID) return;
  Map<String, String> state;
  state["NewBuildingID"] = std::to_string(pet->buildingID.ToLong());
  PushToOnlookers(call.sandbox, call.player,
                  New<PlxChangeObjectParentNotify>(oldParent, pet->parentID, pet->parentTemplateID, pet->oid,
                                                   pet->avatarID, call.player, nullptr, pet->buildingID,
                                                   New<PlxPosition>(pet->x, pet->y, pet->z), nullptr, state));
});

const Handler<PlxGrowAvatarSvc> kGrow([](Call& call, auto& request, auto& answer) {
  const Ref<PlxPlayerAvatar> held = call.My<Pets>().Pet(request.playerAvatarID);
  // The stage counts down as a pet grows, with adult as the last, so an adult must not get to the
  // decrement below.
  Require(held->state != PlxAvatar::STATE_ADULT, PlxUserAC::PLAYER_AVATAR_INVALID);
  // A preview grows a copy, which goes into the answer and is then dropped. Otherwise the answer
  // and the saved state share one record, and the changes further down show in both.
  const Ref<PlxPlayerAvatar> pet = answer.playerAvatar = request.preview ? Clone(held) : held;
  --pet->state;
  if (request.preview) return;

  // A pet that has grown leaves the seat it was in, but its buildingID stays and goes into the
  // push.
  pet->parentID = pet->parentTemplateID = {};
  pet->growthPoints = 0;
  // Has to come before the state is filled, which reads bonusAvailable.
  RefreshBonus(call.sandbox, call.player, *pet);
  Map<String, String> state;
  state["State"] = std::to_string(pet->state);
  state["GrowthPoints"] = "0";
  state["BonusAvailable"] = pet->bonusAvailable ? "true" : "false";
  const auto push = New<PlxChangeObjectNotify>(nullptr, pet->oid, pet->avatarID, call.player, nullptr, pet->buildingID,
                                               0, nullptr, nullptr, state);
  call.sandbox.Push(call.player, push);
  PushToOnlookers(call.sandbox, call.player, push);
});

const Handler<PlxUpdateAvatarNameSvc> kRename([](Call& call, auto& request, auto&) {
  const Ref<PlxPlayerAvatar> pet = call.My<Pets>().Pet(request.playerAvatarID);
  // All three fields are overwritten each time, so a request must also carry the values that are
  // to stay.
  pet->name = request.avatarName;
  pet->bio = request.avatarBio;
  pet->gender = request.avatarGender;
});

}  // namespace

const Section<PlxAvatarAccent> kAccents("accents", Types::AVATAR_ACCENT,
                                        [](const Entry& entry, PlxAvatarAccent& accent) {
                                          // Becomes accentType, which AccentSlot takes as a slot
                                          // number, so it has to lie between 1 and 10.
                                          accent.accentType = static_cast<int16_t>(entry["slot"].Int(1));
                                          accent.rarityType = static_cast<int16_t>(entry["rarity"].Int());
                                          accent.description = entry["description"].Text(entry.Name());
                                          accent.inheritColor = entry["inheritColor"].Bool();
                                          accent.isReflective = entry["reflective"].Bool();
                                          accent.param = entry["param"].Text();
                                        });

const Section<PlxAvatar> kSpecies("species", Types::AVATAR, [](const Entry& entry, PlxAvatar& species) {
  species.name = entry.Name();
  species.description = entry["description"].Text("");
  species.param = entry["param"].Text();
  species.maxOutfits = 1;
  species.babyTasks = static_cast<int16_t>(entry["babyTasks"].Int(10));
  species.kidTasks = static_cast<int16_t>(entry["kidTasks"].Int(20));
  species.isBreedable = entry["breedable"].Bool(true);
  // Each accent goes to the slot it names itself, whatever its place in the list. Of two for the
  // same slot, the later one wins.
  for (const auto& accent : ResolveAll(kAccents, entry["accents"]))
    AccentSlot(species, accent->accentType) = accent->oid;
});

// Hands out the stored record, not a copy: handlers such as kRename change the saved pet through
// it.
Ref<PlxPlayerAvatar> Pets::Pet(PlxOID id) const { return Require(WithId(pets, id), PlxUserAC::PLAYER_AVATAR_INVALID); }

Ref<PlxPlayerAvatarOutfit> Pets::Outfit(PlxOID id) const { return Require(WithId(outfits, id), PlxAC::NOT_FOUND); }

Ref<PlxPlayerAvatar> DraftPet(const PlxAvatar& species, const List<Ref<PlxAvatarAccent>>& accents) {
  const auto pet = New<PlxPlayerAvatar>();
  pet->avatarID = species.oid;
  pet->name = species.name;
  pet->state = PlxAvatar::STATE_ADULT;
  // Made here as an empty list, so that whoever fills in the draft can add skills at once.
  pet->skills = List<Ref<PlxOIDIntPair>>::Create();
  int slot = 0;
  for (const PlxOID accent : species.GetAccentIds()) AccentSlot(*pet, ++slot) = accent;
  // Runs after the species' own accents so as to replace them slot by slot: a given accent of type
  // 3 overwrites accent03ID and leaves the other nine alone.
  for (const auto& accent : accents) AccentSlot(*pet, accent->accentType) = accent->oid;
  return pet;
}

Ref<PlxPlayerAvatar> GivePet(Sandbox& sandbox, PlxOID player, const Ref<PlxPlayerAvatar>& draft) {
  // The draft may be kept and used again, as a starter's pets are for each newcomer, so the id,
  // owner and dates go on a copy.
  const Ref<PlxPlayerAvatar> pet = Clone(draft);
  pet->oid = sandbox.Saved().NewId(Types::PLAYER_AVATAR);
  pet->playerID = player;
  pet->createTS = pet->birthDay = Clock::UtcNow();
  Pets& pets = sandbox.Saved().Of<Pets>(player);
  pets.pets.Add(pet);
  if (!pets.current) pets.current = pet->oid;
  return pet;
}

// Links both ways: the pet gets the outfit's id, and the outfit the pet's. The pet must already
// have its id and owner, so this comes after GivePet and takes the record that GivePet returns,
// not the draft.
Ref<PlxPlayerAvatarOutfit> GiveOutfit(Sandbox& sandbox, PlxPlayerAvatar& pet) {
  const auto outfit = New<PlxPlayerAvatarOutfit>();
  outfit->oid = pet.playerAvatarOutfitId = sandbox.Saved().NewId(Types::PLAYER_AVATAR_OUTFIT);
  outfit->outfitNo = pet.outfitNo = 1;
  outfit->playerId = pet.playerID;
  outfit->playerAvatarId = pet.oid;
  sandbox.Saved().Of<Pets>(pet.playerID).outfits.Add(outfit);
  return outfit;
}

}  // namespace pelluna::sandbox
