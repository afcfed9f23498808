#include "sandbox/domains/pets/Skills.h"

#include "protocol/messages/commands/pets/PlxManageAvatarSkillSvc.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/WirePairs.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/things/Inventory.h"

namespace pelluna::sandbox {
namespace {

using Skill = Ref<PlxOIDIntPair>;

Skill SkillOf(const PlxPlayerAvatar& pet, PlxOID skill) {
  return pet.skills.Find([&](const Skill& each) { return each && each->a == skill; });
}

bool Has(const Skill& skill) { return skill && skill->b.value_or(0) > 0; }

/// A card raises the skill it teaches, or adds it, or takes the place of another skill that the pet has. The card is
/// used up. The answer lists the taught skill first and then the replaced one, with no value.
const Handler<PlxManageAvatarSkillSvc> kUseSkillCard([](Call& call, auto& request, auto& answer) {
  const Ref<PlxPlayerAvatar> pet = call.My<Pets>().Pet(request.playerAvatarID);
  const auto& states = request.states;
  Require(states && (states.Count() == 1 || states.Count() == 2), PlxAC::INPUT);
  const Skill used = Require(states[0], PlxAC::INPUT);
  Require(used->b == 1, PlxAC::INPUT);
  const Ref<PlxPlayerItem> card = call.My<Inventory>().LooseItem(used->a);
  const Ref<SkillCardType> kind =
      Require(call.GetCatalogue().All(kSkillCards).Find([&](const auto& each) { return each->card == card->itemID; }),
              PlxUserAC::ITEM_INVALID);

  Skill taught = SkillOf(*pet, kind->skill);
  Skill replaced;
  if (states.Count() == 2) {
    const Skill old = Require(states[1], PlxAC::INPUT);
    Require(old->b == 0 && old->a != kind->skill && !Has(taught), PlxAC::INPUT);
    replaced = Require(SkillOf(*pet, old->a), PlxUserAC::ITEM_INVALID);
    Require(Has(replaced), PlxUserAC::ITEM_INVALID);
  }
  call.My<Inventory>().Take(card->oid, 1);

  const int points = (taught ? taught->b.value_or(0) : 0) + kind->points;
  if (replaced) {
    // The new skill takes the old one's place, so that it keeps its slot.
    if (taught) pet->skills.Remove(taught);
    taught = New<PlxOIDIntPair>(kind->skill, points);
    pet->skills[pet->skills.IndexOf(replaced)] = taught;
  } else if (taught) {
    taught->b = points;
  } else {
    taught = New<PlxOIDIntPair>(kind->skill, points);
    pet->skills.Add(taught);
  }
  answer.states = {New<PlxOIDIntPair>(kind->skill, points)};
  if (replaced) answer.states.Add(New<PlxOIDIntPair>(replaced->a, std::nullopt));
});

}  // namespace

const Section<SkillCardType> kSkillCards("skillCards", PlxZqObjectTypes::RULED_OBJECT,
                                         [](const Entry& entry, SkillCardType& kind) {
                                           kind.card = entry.GetCatalogue().IdOf(kItems, entry.Name());
                                           kind.skill = kItems.Id(entry["skill"]);
                                           kind.points = entry["points"].Int(1);
                                         });

}  // namespace pelluna::sandbox
