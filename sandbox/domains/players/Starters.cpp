#include "sandbox/domains/players/Starters.h"

#include <fmt/format.h>

#include "core/text/Text.h"
#include "protocol/model/PlxZqObject.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "sandbox/domains/places/Homes.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/players/Stats.h"
#include "sandbox/domains/things/Inventory.h"

namespace pelluna::sandbox {
namespace {

constexpr std::string_view kNewcomer = "newcomer";

/// What a player begins with. Every starter but the newcomer is a demo player, made when the sandbox first sees it.
struct Starter : PlxZqObject {
  String name;
  String worldName;
  /// For the newcomer: the names that new families are given, each once, in turn, before any comes round again.
  List<String> worldNames;
  /// For the newcomer: the names that a new family's first pet is given, in the same way.
  List<String> petNames;
  PlxOID tier;
  /// A tester's account, as the game's own staff have.
  bool tester = false;
  OrderedMap<PlxOID, int> stats;
  List<Ref<PlxPlayerAvatar>> pets;
  /// The kind of furnishing that a pet sits in, such as a baby's stroller, by the pet's place in `pets`.
  Map<int, PlxOID> seats;
  List<Ref<HomeTheme>> homes;
  /// For the first home, besides what its theme brings.
  List<Ref<PlxPlayerItem>> furnishings;
};

Ref<PlxPlayerAvatar> ReadPet(const Entry& entry) {
  const Ref<PlxPlayerAvatar> pet =
      DraftPet(*Resolve(kSpecies, entry["species"]), ResolveAll(kAccents, entry["accents"]));
  const Ref<PlxPosition> at = entry["at"].Position();
  pet->name = entry.Name();
  pet->gender = entry["gender"].Text("F");
  pet->state = static_cast<int16_t>(entry["stage"].Int(PlxAvatar::STATE_ADULT));
  pet->breed = static_cast<int16_t>(entry["kindles"].Int());
  pet->rarity = static_cast<int16_t>(entry["rarity"].Int());
  // Growth already done, for a baby or a kid.
  pet->babyTasks = static_cast<int16_t>(entry["babyTasks"].Int());
  pet->kidTasks = static_cast<int16_t>(entry["kidTasks"].Int());
  pet->growthPoints = entry["growthPoints"].Int();
  // Skill points by the skill's item: `skills: {Speed: 4}`.
  for (const Entry& skill : entry["skills"].Items()) {
    pet->skills.Add(New<PlxOIDIntPair>(entry.GetCatalogue().IdOf(kItems, skill.Name()), skill.Int()));
  }
  std::tie(pet->x, pet->y, pet->z) = std::tie(at->x, at->y, at->z);
  // Facing whoever looks on, as a newly adopted pet does.
  const float turn = static_cast<float>(entry["turn"].Number(180));
  pet->rotation = CorvantaConversion::QuaternionToString(Quaternion::Euler(0, turn, 0));
  return pet;
}

const Section<Starter> kStarters("starters", PlxZqObjectTypes::PLAYER_ACCOUNT,
                                 [](const Entry& entry, Starter& starter) {
                                   starter.name = entry.Name();
                                   starter.worldName = entry["worldName"].Text(entry.Name());
                                   for (const Entry& each : entry["worldNames"].Items())
                                     starter.worldNames.Add(each.Text());
                                   for (const Entry& each : entry["petNames"].Items())
                                     starter.petNames.Add(each.Text());
                                   starter.tier = entry.GetCatalogue().IdOf(kTiers, entry["tier"].Text("Free"));
                                   starter.tester = entry["tester"].Bool();
                                   for (const Entry& stat : entry["stats"].Items())
                                     starter.stats[entry.GetCatalogue().IdOf(kStats, stat.Name())] = stat.Int();
                                   for (const Entry& pet : entry["pets"].Items()) {
                                     if (pet["in"])
                                       starter.seats[static_cast<int>(starter.pets.Count())] =
                                           entry.GetCatalogue().IdOf(kItems, pet["in"].Text());
                                     starter.pets.Add(ReadPet(pet));
                                   }
                                   starter.homes = ResolveAll(kHomeThemes, entry["homes"]);
                                   starter.furnishings = ReadFurnishings(entry["furnishings"]);
                                 });

void Equip(Sandbox& sandbox, PlxOID player, const Starter& starter) {
  NameWorld(sandbox, player, starter.worldName);
  Account& account = AccountOf(sandbox, player);
  account.greeting = "Friend";
  account.tier = starter.tier;
  account.tester = starter.tester;
  for (const auto& [stat, level] : starter.stats) AddToStat(sandbox, player, stat, level);
  for (const auto& theme : starter.homes) GiveProperty(sandbox, player, *theme);
  const auto property = sandbox.Saved().Of<Home>(player).properties.FirstOrDefault();
  if (property) Furnish(sandbox, player, property->oid, starter.furnishings);
  for (int index = 0; index < static_cast<int>(starter.pets.Count()); ++index) {
    const Ref<PlxPlayerAvatar> pet = GivePet(sandbox, player, starter.pets[index]);
    GiveOutfit(sandbox, *pet);
    if (property) pet->buildingID = property->oid;
    if (starter.seats.Contains(index)) {
      // The seat is one of the first home's furnishings, so the pet stays in that property.
      const PlxOID kind = starter.seats.Get(index);
      const auto seat = Require(sandbox.Saved().Of<Inventory>(player).items.Find(
                                    [&](const Ref<PlxPlayerItem>& item) { return item->itemID == kind; }),
                                PlxAC::INPUT);
      pet->parentID = seat->oid;
      pet->parentTemplateID = seat->itemID;
      pet->parentOrdinal = 0;
    }
  }
  for (const Ref<ItemType>& item : sandbox.GetCatalogue().All(kItems)) {
    if (const int quantity = item->startsWith.Get(starter.name)) GiveItem(sandbox, player, *item, quantity);
  }
}

const OnStart kMakeDemoPlayers([](Sandbox& sandbox) {
  const std::string& password = sandbox.GetSettings().demoPassword;
  for (const Ref<Starter>& starter : sandbox.GetCatalogue().All(kStarters)) {
    if (password.empty() || starter->name == kNewcomer || FindPlayer(sandbox, starter->name)) continue;
    Equip(sandbox, CreateAccount(sandbox, starter->name, password), *starter);
  }
});

/// The first of the names, then of the names numbered from 2, that nobody else has.
String FreeName(const List<String>& names, const std::function<bool(const String&)>& taken) {
  for (int round = 1;; ++round) {
    for (const String& name : names) {
      const String candidate = round == 1 ? name : String(fmt::format("{} {}", name, round));
      if (!taken(candidate)) return candidate;
    }
  }
}

}  // namespace

void EquipNewcomer(Sandbox& sandbox, PlxOID player) {
  const Starter& starter = *sandbox.GetCatalogue().Named(kStarters, kNewcomer);
  Equip(sandbox, player, starter);
  // A name that no other player has, so that a new family is not mistaken for another.
  if (!starter.worldNames.IsEmpty()) {
    NameWorld(sandbox, player, FreeName(starter.worldNames, [&](const String& name) {
                return AllPlayers(sandbox).Any([&](PlxOID other) {
                  return other != player && Text::ToLower(AccountOf(sandbox, other).worldName) == Text::ToLower(name);
                });
              }));
  }
  // Nor should two new families find that their pets have the same name.
  const auto first = sandbox.Saved().Of<Pets>(player).pets.FirstOrDefault();
  if (starter.petNames.IsEmpty() || !first) return;
  first->name = FreeName(starter.petNames, [&](const String& name) {
    return AllPlayers(sandbox).Any([&](PlxOID other) {
      return other != player && sandbox.Saved().Of<Pets>(other).pets.Any([&](const Ref<PlxPlayerAvatar>& pet) {
        return Text::ToLower(pet->name) == Text::ToLower(name);
      });
    });
  });
}

}  // namespace pelluna::sandbox
