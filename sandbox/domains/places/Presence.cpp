/*
 * Keeps track of where each player is, and tells those who share a building about arrivals,
 * departures, moves, actions and seats. A client enters a place first, which gives it the token
 * for its sync connection, and then a building, which makes its pets visible. All of this is live
 * state in one map of whereabouts; Onlookers derives from it who sees whom, and nearly every push
 * goes through that answer. A lost user connection only hides a player: ResumePresence brings the
 * pets back, and LeaveWorld forgets the player altogether.
 */
#include "sandbox/domains/places/Presence.h"

#include <set>

#include "core/crypto/SecureRandom.h"
#include "protocol/messages/commands/inventory/PlxManageHomeInvitationsSvc.h"
#include "protocol/messages/commands/session/PlxEnterBuildingSvc.h"
#include "protocol/messages/commands/session/PlxInitLocationSvc.h"
#include "protocol/messages/commands/session/PlxKickOutFromLocationSvc.h"
#include "protocol/messages/world/pushes/PlxAddPlayerNotify.h"
#include "protocol/messages/world/pushes/PlxInterestListNotify.h"
#include "protocol/messages/world/pushes/PlxKickOutFromLocationNotify.h"
#include "protocol/messages/world/pushes/PlxPlayerActionNotify.h"
#include "protocol/messages/world/pushes/PlxPlayerMoveNotify.h"
#include "protocol/messages/world/pushes/PlxRemovePlayerNotify.h"
#include "protocol/messages/world/pushes/PlxReserveObjectNotify.h"
#include "protocol/messages/world/sync/PlxActionNotify.h"
#include "protocol/messages/world/sync/PlxFindPlayerSvc.h"
#include "protocol/messages/world/sync/PlxMoveNotify.h"
#include "protocol/messages/world/sync/PlxReserveObjectSvc.h"
#include "protocol/messages/world/sync/PlxSyncLoginSvc.h"
#include "protocol/messages/world/sync/PlxSyncLogoutSvc.h"
#include "protocol/messages/world/sync/PlxSyncReLoginSvc.h"
#include "protocol/messages/world/sync/PlxUpdateUserMaxVisibleSvc.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/world/PlxActionState.h"
#include "protocol/model/world/PlxEntranceType.h"
#include "protocol/model/world/PlxExitType.h"
#include "protocol/model/world/PlxPlayerVillager.h"
#include "protocol/model/world/PlxReserveState.h"
#include "sandbox/domains/places/Homes.h"
#include "sandbox/domains/places/Zones.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/social/Friends.h"

namespace pelluna::sandbox {
namespace {

struct Whereabouts {
  // A home is known by its owner's player id, a zone by the id of its instance.
  PlxOID place;
  // Empty from entering a place until entering a building; during that time the player sees nobody
  // and is seen by nobody.
  PlxOID building;
  List<Ref<PlxPlayerVillager>> pets;
  /// Unseen and deaf until the client is back.
  bool disconnected = false;
  // Made on the first entry to a place and kept through later ones, so that the sync connection's
  // token stays valid as the player moves about.
  std::string syncToken;
};

using Everybody = std::map<PlxOID, Whereabouts>;

/// Whom each owner has asked into a home that is shut to other visitors, for as long as the sandbox runs.
using HomeGuests = std::map<PlxOID, std::set<PlxOID>>;

// Adds an empty entry for a player who has none, so even a mere question leaves one behind.
// References into a std::map outlive such additions; only the erase in LeaveWorld ends them.
Whereabouts& WhereaboutsOf(Sandbox& sandbox, PlxOID player) { return sandbox.Live<Everybody>()[player]; }

// Gives the connected players in the same building of the same place, without the player. The same
// building id in two places does not count as shared.
std::vector<PlxOID> Onlookers(Sandbox& sandbox, PlxOID player) {
  const Whereabouts& here = WhereaboutsOf(sandbox, player);
  std::vector<PlxOID> onlookers;
  for (const auto& [other, there] : sandbox.Live<Everybody>()) {
    if (other != player && here.building && there.place == here.place && there.building == here.building &&
        !there.disconnected) {
      onlookers.push_back(other);
    }
  }
  return onlookers;
}

// Describes a player as they stand now, with position, seat and lasting actions of each pet, so a
// latecomer needs no earlier pushes. The account's version goes along, so it has to be raised
// before this is called.
Ref<PlxAddPlayerNotify> ArrivalOf(Sandbox& sandbox, PlxOID player) {
  const Whereabouts& here = WhereaboutsOf(sandbox, player);
  return New<PlxAddPlayerNotify>(player, sandbox.Saved().Of<Account>(player).version, here.building, false, 0,
                                 PlxEntranceType::NORMAL, here.pets);
}

/// Shows a player to the onlookers and them to the player. A client builds its own pet only from an interest list.
void Appear(Sandbox& sandbox, PlxOID player, bool withOwnPets) {
  const auto list = New<PlxInterestListNotify>();
  if (withOwnPets) list->Body()->adds.Add(ArrivalOf(sandbox, player)->Body());
  for (const PlxOID other : Onlookers(sandbox, player)) list->Body()->adds.Add(ArrivalOf(sandbox, other)->Body());
  // On the user connection, so that it cannot overtake the answer that it follows.
  sandbox.Push(player, list);
  PushToOnlookers(sandbox, player, ArrivalOf(sandbox, player));
}

// Sends one removal for each pet to those who share the building now. It leaves the whereabouts
// alone and has to run before they change, or the wrong players would be told.
void Disappear(Sandbox& sandbox, PlxOID player, int exitType) {
  const Whereabouts& here = WhereaboutsOf(sandbox, player);
  for (const auto& pet : here.pets) {
    PushToOnlookers(sandbox, player, New<PlxRemovePlayerNotify>(player, here.building, pet->oid, false, exitType));
  }
}

void SignInToSync(Call& call, PlxOID player, const String& token) {
  const Ref<Login> login = Require(LoginOf(call.sandbox, player), PlxAC::SESSION);
  // An entry starts with an empty token, which an empty one in the request would equal; hence the
  // first check. A player must therefore have entered a place before signing in here.
  Require(!token.IsEmpty() && token == WhereaboutsOf(call.sandbox, player).syncToken, PlxAC::SESSION);
  call.connection.login = login;
}

// Looks at the pets of all who share the building. The hold of the pet `byOtherThan` itself does
// not count, so it can ask again for the seat it has.
bool IsSeatTaken(Sandbox& sandbox, PlxOID player, const PlxOIDIntPair& seat, PlxOID byOtherThan) {
  std::vector<PlxOID> present = Onlookers(sandbox, player);
  // Onlookers leaves the player out, but another of the player's own pets may hold the seat.
  present.push_back(player);
  return std::any_of(present.begin(), present.end(), [&](PlxOID other) {
    return WhereaboutsOf(sandbox, other).pets.Any([&](const auto& pet) {
      return pet->oid != byOtherThan && pet->reservationState && pet->reservationState->objectOrdinalPair->Equals(seat);
    });
  });
}

Ref<PlxReserveState> Reservation(PlxOID player, PlxOID pet, const Ref<PlxOIDIntPair>& seat, bool reserved) {
  const auto state = New<PlxReserveState>();
  state->pid = player;
  state->playerVillagerID = pet;
  state->objectOrdinalPair = seat;
  state->reserved = reserved;
  return state;
}

const OnDisconnect kOnDisconnect([](Sandbox& sandbox, Connection& connection) {
  const Ref<Login> login = connection.login;
  // Only the user connection counts, and only while its login is still running. If the player
  // already has another connection of that kind, the client is back and its pets must stay in
  // view.
  if (connection.kind != ServiceClass::UserServer || !login || login->ended ||
      sandbox.ConnectionOf(login->player, connection.kind))
    return;
  Disappear(sandbox, login->player, PlxExitType::DISCONN);
  // Place, building and pets are kept for ResumePresence. The flag also keeps LeaveWorld from
  // sending the removals a second time.
  WhereaboutsOf(sandbox, login->player).disconnected = true;
});

// An owner asks players into the home, or takes the asking back; only an owner's own home can be meant.
const Handler<PlxManageHomeInvitationsSvc> kHomeInvitations([](Call& call, auto& request, auto&) {
  Require(request.isHost, PlxAC::INPUT);
  std::set<PlxOID>& guests = call.sandbox.Live<HomeGuests>()[call.player];
  for (const PlxOID player : request.playerIDs) {
    if (request.isInviteOrAccept) {
      guests.insert(player);
    } else {
      guests.erase(player);
    }
  }
});

const Handler<PlxInitLocationSvc> kEnterPlace([](Call& call, auto& request, auto& answer) {
  if (request.locID.ObjectType() == PlxZqObjectTypes::PLAYER) {
    answer.home = DescribeHome(call.sandbox, request.locID, call.player);
    // Open to the owner, to everyone if the home accepts visitors, and otherwise to those asked.
    // For an owner who has asked nobody, the lookup gives an empty set.
    Require(request.locID == call.player || answer.home->acceptVisitors ||
                call.sandbox.Live<HomeGuests>()[request.locID].contains(call.player),
            PlxUserAC::LOCKED);
  } else {
    answer.zoneInstance = Require(InstanceOf(call.GetCatalogue(), request.locID), PlxUserAC::ZONE_INVALID);
    Require(!answer.zoneInstance->zone->locked, PlxUserAC::LOCKED);
  }
  // Comes after every check, so that a refused call leaves the player where they were, still in
  // view of the others.
  Disappear(call.sandbox, call.player, PlxExitType::NORMAL);
  Whereabouts& here = WhereaboutsOf(call.sandbox, call.player);
  // Replaces the whole entry: building and pets become empty and `disconnected` false. Only the
  // token is carried over.
  here = {.place = answer.home ? request.locID : answer.zoneInstance->oid, .syncToken = here.syncToken};
  if (here.syncToken.empty()) here.syncToken = SecureRandom::NewUuid();
  answer.syncServerToken = here.syncToken;
  answer.syncServerIP = "127.0.0.1";
  answer.syncServerPort = call.sandbox.Port();
});

const Handler<PlxEnterBuildingSvc> kEnterBuilding([](Call& call, auto& request, auto& answer) {
  Whereabouts& here = WhereaboutsOf(call.sandbox, call.player);
  // An empty place means that no place was entered yet; without the first check, an empty id in
  // the request would match it.
  Require(here.place && request.locID == here.place, PlxUserAC::NOT_IN_ZONE);
  const int count = request.playerAvatarIds.Count();
  // The three lists belong together by index, so they must be of equal length before the loop
  // reads them.
  Require(request.buildingID && request.pos.Count() == count && request.orientations.Count() == count, PlxAC::INPUT);
  auto pets = List<Ref<PlxPlayerVillager>>::Create();
  for (int i = 0; i < count; ++i) {
    const auto pet = New<PlxPlayerVillager>();
    pet->oid = call.My<Pets>().Pet(request.playerAvatarIds[i])->oid;
    pet->currentPosition = request.pos[i];
    pet->qth = request.orientations[i];
    // The list of seats may be shorter than that of the pets, or have gaps; such a pet comes in
    // without a seat.
    if (request.parentOrdinalPairs.HasIndex(i) && request.parentOrdinalPairs[i]) {
      pet->reservationState = Reservation(call.player, pet->oid, request.parentOrdinalPairs[i], true);
    }
    pets.Add(pet);
  }
  // Runs while `here` still names the old building and its pets, so that those left behind are
  // told. The new building is set only then, and Appear reaches those who are there.
  Disappear(call.sandbox, call.player, PlxExitType::NORMAL);
  here.building = answer.buildingID = request.buildingID;
  here.pets = pets;
  ++call.My<Account>().version;  // What its pets wear may have changed while nobody looked.
  call.sandbox.Push(call.player, ProfilePush(call.sandbox, call.player));
  Appear(call.sandbox, call.player, true);
});

const Handler<PlxKickOutFromLocationSvc> kKickOut([](Call& call, auto& request, auto& answer) {
  for (const PlxOID visitor : request.playersToKickOut) {
    const Whereabouts& there = WhereaboutsOf(call.sandbox, visitor);
    // A home's place is its owner's id, so this passes over everybody who is not in the caller's
    // own home.
    if (visitor == call.player || there.place != call.player) continue;
    // The push only tells the client; the visitor's whereabouts stay as they are until its own
    // calls change them. The status is true once at least one visitor was told.
    call.sandbox.Push(visitor, New<PlxKickOutFromLocationNotify>(there.place, there.building));
    answer.status = true;
  }
});

// Open to anyone because a fresh sync connection has no login yet; the token check in SignInToSync
// stands in for it.
const Handler<PlxSyncLoginSvc> kSyncLogin([](Call& call, auto& request,
                                             auto&) { SignInToSync(call, request.uid, request.token); },
                                          Access::Anyone);
const Handler<PlxSyncReLoginSvc> kSyncReLogin([](Call& call, auto& request,
                                                 auto&) { SignInToSync(call, request.uid, request.token); },
                                              Access::Anyone);
const Handler<PlxSyncLogoutSvc> kSyncLogout([](Call& call, auto&, auto&) { call.connection.login = nullptr; });

// A stand-in never has more players than a client can show.
const Handler<PlxUpdateUserMaxVisibleSvc> kSetVisibility([](Call&, auto&, auto&) {});

// Where a player is, only for a friend: the client asks it to go to one who has called the player over.
const Handler<PlxFindPlayerSvc> kFindPlayer([](Call& call, auto& request, auto& answer) {
  Require(FriendsOf(call.sandbox, call.player).Contains(request.uid), PlxUserAC::INVALID_FRIEND);
  const Whereabouts& there = WhereaboutsOf(call.sandbox, request.uid);
  // The first pet stands for the player's position. Between entering a place and a building there
  // is none, and the call is refused.
  answer.position = Require(there.pets.FirstOrDefault(), PlxAC::NOT_FOUND)->currentPosition;
  answer.vid = there.place;
  answer.lid = there.building;
});

const NotifyHandler<PlxMoveNotify> kMove([](Call& call, auto& move) {
  const auto pet =
      Require(VillagerOf(call.sandbox, call.player, move.playerVillagerID), PlxUserAC::PLAYER_AVATAR_INVALID);
  // Stored as well as pushed, so that those who arrive later find the pet where it is now.
  pet->currentPosition = move.pos;
  pet->qth = move.qth;
  PushToOnlookers(call.sandbox, call.player,
                  New<PlxPlayerMoveNotify>(call.player, pet->oid, false, move.pos, move.qth, move.seq, move.teleport));
});

const NotifyHandler<PlxActionNotify> kAct([](Call& call, auto& request) {
  const auto action = New<PlxActionState>();
  action->pid = call.player;
  action->targetID = request.targetID;
  action->actionType = request.actionType;
  action->parameters = request.parameters;
  action->qth = request.qth;
  action->isState = request.isState;
  action->clearState = request.clearState;
  action->stateIndex = request.stateIndex;
  // A state lasts, so that those who come later see it too.
  if (const auto pet = VillagerOf(call.sandbox, call.player, request.targetID);
      pet && (action->isState || action->clearState)) {
    // A state is known by its type and index together: a new one of type 3 and index 1 replaces
    // the old 3/1 and leaves 3/2 as it is. Clearing is the same removal with nothing added after
    // it.
    pet->actionState.RemoveAll([&](const auto& old) {
      return old->actionType == action->actionType && old->stateIndex == action->stateIndex;
    });
    if (!action->clearState) pet->actionState.Add(action);
  }
  PushToOnlookers(call.sandbox, call.player, New<PlxPlayerActionNotify>(action));
});

const Handler<PlxReserveObjectSvc> kReserve([](Call& call, auto& request, auto& answer) {
  const PlxOID petId = call.My<Pets>().Pet(request.playerAvatarId)->oid;
  const Ref<PlxPlayerVillager> pet = VillagerOf(call.sandbox, call.player, petId);
  const auto seats = request.reserveOrdinals.Select(
      [&](std::optional<int> ordinal) { return New<PlxOIDIntPair>(request.reserveObjectId, ordinal); });
  // Takes the first free seat in the order asked: for ordinals 2 and 3 with 2 taken, it is 3. A
  // release takes the first one without looking whether it is held.
  const auto seat = seats.Find(
      [&](const auto& each) { return !request.reserve || !IsSeatTaken(call.sandbox, call.player, *each, petId); });
  // With no seat free, nothing is pushed, and the answer goes out without a `reserveState`.
  if (!seat) return;
  const Ref<PlxReserveState> state = Reservation(call.player, petId, seat, request.reserve);
  // A pet that is not out in the world has no entry to keep the seat in, so its hold is not
  // remembered.
  if (pet) pet->reservationState = request.reserve ? state : nullptr;
  PushToOnlookers(call.sandbox, call.player, New<PlxReserveObjectNotify>(state));
  // The answer to a release names nobody.
  answer.reserveState = request.reserve ? state : Reservation({}, petId, seat, false);
});

}  // namespace

PlxOID BuildingOf(Sandbox& sandbox, PlxOID player) { return WhereaboutsOf(sandbox, player).building; }

// Gives the stored entry itself or null, so a change made through it changes what later arrivals
// are shown.
Ref<PlxPlayerVillager> VillagerOf(Sandbox& sandbox, PlxOID player, PlxOID pet) {
  return WithId(WhereaboutsOf(sandbox, player).pets, pet);
}

void PushToOnlookers(Sandbox& sandbox, PlxOID player, const Ref<PlxNotifyMsg>& push) {
  for (const PlxOID other : Onlookers(sandbox, player)) sandbox.Push(other, push, ServiceClass::SyncServer);
}

// Reaches everybody in the owner's home, whatever building of it they are in, whereas
// PushToOnlookers stops at the building.
void PushToVisitors(Sandbox& sandbox, PlxOID owner, const Ref<PlxNotifyMsg>& push) {
  for (const auto& [other, there] : sandbox.Live<Everybody>()) {
    if (other != owner && there.place == owner) sandbox.Push(other, push, ServiceClass::SyncServer);
  }
}

void SwapPresentPet(Sandbox& sandbox, PlxOID player, PlxOID oldPet, PlxOID newPet) {
  const Ref<PlxPlayerVillager> villager = VillagerOf(sandbox, player, oldPet);
  // Only the id changes, so the new pet stands where the old one stood. Nothing happens if the old
  // pet is not out, or if the new one already is, since two entries would then share an id.
  if (villager && !VillagerOf(sandbox, player, newPet)) villager->oid = newPet;
}

void LeaveWorld(Sandbox& sandbox, PlxOID player, int exitType) {
  // The pets of a client that lost its connection left the onlookers' screens then.
  if (!WhereaboutsOf(sandbox, player).disconnected) Disappear(sandbox, player, exitType);
  // Comes after Disappear, which still needs the pets. The token goes too, so the next entry to a
  // place makes a new one.
  sandbox.Live<Everybody>().erase(player);
}

void ResumePresence(Sandbox& sandbox, PlxOID player) {
  Whereabouts& here = WhereaboutsOf(sandbox, player);
  // The exchange clears the flag in any case, so a second call does nothing. The player's own pets
  // are left out of the list that the returning client gets.
  if (std::exchange(here.disconnected, false) && here.building) Appear(sandbox, player, false);
}

}  // namespace pelluna::sandbox
