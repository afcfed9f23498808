#pragma once

#include "protocol/model/world/PlxExitType.h"
#include "protocol/model/world/PlxPlayerVillager.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {

// Who is where. A place is a zone instance or, by its owner's id, a home. Players see one another within one building
// of a place; the open air counts as a building with the place's own id.

/// None while the player is in no building.
PlxOID BuildingOf(Sandbox& sandbox, PlxOID player);
/// A pet that is out in the world, or none.
Ref<PlxPlayerVillager> VillagerOf(Sandbox& sandbox, PlxOID player, PlxOID pet);

/// To the others in the player's building.
void PushToOnlookers(Sandbox& sandbox, PlxOID player, const Ref<PlxNotifyMsg>& push);
/// To the others who are anywhere in the player's home.
void PushToVisitors(Sandbox& sandbox, PlxOID owner, const Ref<PlxNotifyMsg>& push);

/// Lets another pet take over where one stands.
void SwapPresentPet(Sandbox& sandbox, PlxOID player, PlxOID oldPet, PlxOID newPet);
/// Takes a player out of the world, for a reason that is a PlxExitType.
void LeaveWorld(Sandbox& sandbox, PlxOID player, int exitType);
/// Brings back a player whose connection was lost.
void ResumePresence(Sandbox& sandbox, PlxOID player);

}  // namespace pelluna::sandbox
