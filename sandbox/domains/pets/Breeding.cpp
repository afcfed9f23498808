/*
 * Breeds two of a player's pets. After the parents are checked, kBreed answers in one of three
 * ways: with the prices alone, with a preview of the baby, or with the birth itself. Only a birth
 * takes payment, uses up kindles and gives the player a pet. The preview and the birth share
 * Conceive, whose random draws are seeded from the parents alone.
 */
#include <algorithm>

#include "core/math/Random.h"
#include "protocol/messages/commands/pets/PlxBreedAvatarSvc.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/players/Stats.h"
#include "sandbox/domains/things/Inventory.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {
namespace {

using Types = PlxZqObjectTypes;
using Breed = PlxBreedAvatarSvc;

/// The breeding token, whose number the client knows.
const PlxOID kToken(4, Types::ITEM, 0, 9618324);
// A birth costs either this many diamonds or one token, never both.
constexpr int kDiamondPrice = 80;
constexpr int kTokenPrice = 1;

// Diamonds are a stat of the player, so this id serves for the balance as well as for the price in
// an answer.
PlxOID Diamonds(Call& call) { return call.GetCatalogue().IdOf(kStats, "Diamonds"); }

Ref<PlxOIDIntPair> Pair(PlxOID id, int count) { return New<PlxOIDIntPair>(id, count); }

/// Refuses two pets that cannot breed: not the caller's, the same one twice, not grown, out of kindles, or of a
/// species that does not breed.
void RequireParents(Call& call, const Ref<PlxPlayerAvatar>& first, const Ref<PlxPlayerAvatar>& second) {
  // The checks below look at each parent alone, so a pet named twice would pass them.
  Require(first->oid != second->oid, PlxUserAC::PLAYER_AVATAR_INVALID);
  for (const auto& parent : {first, second}) {
    const Ref<PlxAvatar> species = call.GetCatalogue().Find(kSpecies, parent->avatarID);
    Require(species && species->isBreedable, PlxUserAC::PLAYER_AVATAR_INVALID);
    Require(parent->state == PlxAvatar::STATE_ADULT && parent->breed > 0, PlxUserAC::PLAYER_AVATAR_INVALID);
  }
}

template <class Record>
auto& AccentOf(Record& record, int slot) {
  // Slots run from 1 to 10, so slot 1 is element 0, and `at` throws for a slot outside the range.
  // The array is temporary, but its pointers lead to fields of the record, so the returned
  // reference lasts as long as the record. Being a template, it reads a const parent and also
  // writes to the baby.
  return *std::array{&record.accent01ID, &record.accent02ID, &record.accent03ID, &record.accent04ID, &record.accent05ID,
                     &record.accent06ID, &record.accent07ID, &record.accent08ID, &record.accent09ID, &record.accent10ID}
              .at(slot - 1);
}

std::optional<int16_t>& OriginOf(PlxPlayerAvatar& pet, int slot) {
  return *std::array{&pet.accent01Origin, &pet.accent02Origin, &pet.accent03Origin, &pet.accent04Origin,
                     &pet.accent05Origin, &pet.accent06Origin, &pet.accent07Origin, &pet.accent08Origin,
                     &pet.accent09Origin, &pet.accent10Origin}
              .at(slot - 1);
}

/// The baby of two pets, owned by nobody yet. The same parents with the same kindles left give the same baby, so that
/// a preview shows what breeding them now would give.
Ref<PlxPlayerAvatar> Conceive(Call& call, const PlxPlayerAvatar& first, const PlxPlayerAvatar& second) {
  // The order of the parents counts. Numbers 10 and 20 with 3 and 2 kindles give 310 + 140 + 9 + 2
  // = 461; swapped, they give 620 + 70 + 6 + 3 = 699.
  const uint64_t seed = static_cast<uint64_t>(first.oid.ObjectNumber()) * 31 +
                        static_cast<uint64_t>(second.oid.ObjectNumber()) * 7 + static_cast<uint64_t>(first.breed) * 3 +
                        static_cast<uint64_t>(second.breed);
  // Clearing the top bit keeps the seed from turning negative in the cast.
  Random random(static_cast<int64_t>(seed & 0x7fffffffffffffff));
  const PlxPlayerAvatar& species = random.Range(0, 2) == 0 ? first : second;
  // Dereferenced without a check, as RequireParents has already made sure that the species of both
  // parents exist.
  const Ref<PlxPlayerAvatar> baby = DraftPet(*call.GetCatalogue().Find(kSpecies, species.avatarID));
  baby->name = "Baby";
  baby->state = PlxAvatar::STATE_BABY;
  // Parents of generations 1 and 3 have a baby of generation 4.
  baby->generation = std::max(first.generation, second.generation) + 1;
  baby->primaryParentID = first.oid;
  baby->secondaryParentID = second.oid;
  int rarity = PlxAvatar::RARITY_COMMON;
  for (int slot = 1; slot <= 10; ++slot) {
    // Drawn even for a slot that turns out empty, so that each slot keeps its place in the
    // sequence of draws.
    const bool fromFirst = random.Range(0, 2) == 0;
    const PlxOID inherited = AccentOf(fromFirst ? first : second, slot);
    const PlxOID other = AccentOf(fromFirst ? second : first, slot);
    // When the drawn parent has no accent in this slot, the other parent's is taken.
    const PlxOID chosen = inherited ? inherited : other;
    if (!chosen) continue;
    AccentOf(*baby, slot) = chosen;
    // True when the accent came from the first parent. If the second was drawn but has none, both
    // comparisons are false, hence equal, and the origin is the primary parent.
    const bool fromPrimary = (chosen == inherited) == fromFirst;
    OriginOf(*baby, slot) = static_cast<int16_t>(fromPrimary ? Breed::SLOT_INHERITANCE_GENETIC_PRIMARY_PARENT
                                                             : Breed::SLOT_INHERITANCE_GENETIC_SECONDARY_PARENT);
    // The baby is as rare as its rarest accent. An accent missing from the catalogue is still
    // inherited but does not count here.
    if (const auto accent = call.GetCatalogue().Find(kAccents, chosen))
      rarity = std::max<int>(rarity, accent->rarityType);
  }
  baby->rarity = static_cast<int16_t>(rarity);
  return baby;
}

/// Takes the price, and says what was paid: the token used up, or the diamonds.
Ref<PlxOIDIntPair> Pay(Call& call, bool useToken) {
  if (useToken) {
    Inventory& inventory = call.My<Inventory>();
    const auto token = Require(inventory.items.Find([](const auto& item) { return item->itemID == kToken; }),
                               PlxUserAC::INSUFFICIENT_FUNDS);
    // The cost names the player's own item that was used, not the general kToken.
    const PlxOID paid = token->oid;
    inventory.Take(paid, kTokenPrice);
    return Pair(paid, kTokenPrice);
  }
  // AddToStat follows only if the balance covers the price: 80 diamonds leave 0, while 79 are
  // refused.
  Require(StatLevel(call.sandbox, call.player, Diamonds(call)) >= kDiamondPrice, PlxUserAC::INSUFFICIENT_FUNDS);
  AddToStat(call.sandbox, call.player, Diamonds(call), -kDiamondPrice, {}, "Breeding");
  return Pair(Diamonds(call), kDiamondPrice);
}

const Handler<Breed> kBreed([](Call& call, auto& request, auto& answer) {
  Pets& pets = call.My<Pets>();
  const Ref<PlxPlayerAvatar> first = pets.Pet(request.firstParentID);
  const Ref<PlxPlayerAvatar> second = pets.Pet(request.secondParentID);
  RequireParents(call, first, second);
  answer.firstParent = first;
  answer.secondParent = second;
  if (request.costOnly) {
    // These are two alternatives, whereas the cost of a birth holds the one price that was paid.
    answer.cost = {Pair(Diamonds(call), kDiamondPrice), Pair(kToken, kTokenPrice)};
    return;
  }
  // Must come before the kindles are used up, because they are part of the seed and the baby would
  // differ from its preview.
  const Ref<PlxPlayerAvatar> baby = Conceive(call, *first, *second);
  if (request.preview || request.virtualOnly) {
    answer.babyAvatar = baby;
    return;
  }
  // Pay refuses a player who cannot afford it, so it stands before the parents are changed and the
  // baby is given.
  answer.cost = {Pay(call, request.useToken)};
  --first->breed;
  --second->breed;
  const Ref<PlxPlayerAvatar> born = GivePet(call.sandbox, call.player, baby);
  GiveOutfit(call.sandbox, *born);
  answer.babyAvatar = born;
});

}  // namespace
}  // namespace pelluna::sandbox
