/*
 * Applies one care item to one young pet. The item must be a goal of the quest; it then goes
 * towards the pet's requests and, if the quest is that of the pet's own species, towards its
 * growth tasks.
 */
#include "sandbox/domains/pets/Cribs.h"

#include "protocol/messages/world/pushes/PlxChangeObjectNotify.h"
#include "sandbox/domains/pets/Growth.h"
#include "sandbox/domains/places/Presence.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/quests/PetRequests.h"

namespace pelluna::sandbox {

void CountCribCare(Call& call, const QuestType& quest, PlxOID itemId, PlxOID petId) {
  // Quests can belong to other things than a species; those have no part in raising a pet.
  if (!petId || call.GetCatalogue().SectionOf(quest.parentId) != &kSpecies) return;
  if (!quest.goals.Any([&](const Goal& goal) { return goal.kind == Goal::Kind::Item && goal.object == itemId; }))
    return;
  const Ref<PlxPlayerAvatar> pet = call.My<Pets>().Pet(petId);
  // Comes before the species is compared, so requests are handled even under another species'
  // quest.
  CareMeetsRequests(call, pet->oid, itemId);
  const Ref<PlxAvatar> species = call.GetCatalogue().Find(kSpecies, pet->avatarID);
  if (!species || pet->avatarID != quest.parentId) return;

  // Each state that CountTask returns becomes a push of its own, to the owner and to onlookers.
  for (auto& state : CountTask(call.sandbox, call.player, *pet)) {
    // Without it, the client takes the pet to have left the property.
    state["NewBuildingID"] = std::to_string(pet->buildingID.ToLong());
    const auto push = New<PlxChangeObjectNotify>(pet->parentID, pet->oid, pet->avatarID, call.player, nullptr,
                                                 pet->buildingID, 0, nullptr, nullptr, state);
    call.sandbox.Push(call.player, push);
    PushToOnlookers(call.sandbox, call.player, push);
  }
}

}  // namespace pelluna::sandbox
