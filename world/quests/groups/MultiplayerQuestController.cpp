/*
 * Translates server pushes about a shared quest into local state and events. Notifications for the
 * current instance update joinedPlayers, canStart or spawnedItems before the matching event is
 * raised, so listeners see the new state. Location pushes, single or bundled in an interest list,
 * run through Arrive and Depart and leave joinedPlayers alone: being in the location and being in
 * the quest are separate things.
 */
#include "world/quests/groups/MultiplayerQuestController.h"

#include "client/session/SessionManager.h"
#include "core/diagnostics/Log.h"
#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/messages/world/pushes/PlxAddPlayerNotify.h"
#include "protocol/messages/world/pushes/PlxInterestListNotify.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/messages/world/pushes/PlxRemovePlayerNotify.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/quests/PlxSpawnedItem.h"

namespace pelluna {

namespace {

using Self = MultiplayerQuestController;
using Kind = PlxNotificationTypes;

}  // namespace

PELLUNA_COMPONENT(MultiplayerQuestController);

void MultiplayerQuestController::HandleNotificationNotify(Ref<PlxClientNotify> push) {
  // The base handles the push first, so the playerQuest test below sees whatever instance is
  // current after that.
  QuestController::HandleNotificationNotify(push);
  const Notice notice = push.As<PlxNotificationNotify>()->Body();
  // Either id may name the instance. A collected item's notice has the item in objectID, as
  // OnItemCollected reads it, so there the quest has to match through sendingObjectID.
  if (!playerQuest || (notice->objectID != playerQuest->oid && notice->sendingObjectID != playerQuest->oid)) return;

  if (IsOfKind(notice, Kind::NEW_PLAYER_JOINED)) {
    Log::Info("NEW_PLAYER_JOINED");
    // A repeated notice for somebody already listed raises nothing, so OnPlayerJoined comes once
    // per addition.
    if (joinedPlayers.IsNone() || joinedPlayers.Contains(notice->pid)) return;
    joinedPlayers.Add(notice->pid);
    OnPlayerJoined.Raise(notice->pid);
  } else if (IsOfKind(notice, Kind::PLAYER_LEFT_QUEST)) {
    Log::Info("PLAYER_LEFT_QUEST");
    // Remove tells whether the player was listed, which keeps a second notice from raising
    // OnPlayerLeft again.
    if (joinedPlayers.Remove(notice->pid)) OnPlayerLeft.Raise(notice->pid);
  } else if (IsOfKind(notice, Kind::MIN_PLAYERS_TO_START_REACHED)) {
    OnEnoughPlayers();
  } else if (IsOfKind(notice, Kind::MIN_PLAYERS_TO_START_NOT_REACHED)) {
    // Only canStart is taken back here; an acceptance made by OnEnoughPlayers stays in place.
    canStart = false;
    OnMinPlayersToStartReached.Raise(false);
  } else if (IsOfKind(notice, Kind::QUEST_ITEM_COLLECTED) && IsMultiplayer()) {
    OnItemCollected(notice);
  }
}

// An instance that is still AVAILABLE is accepted locally first, and OnQuestAccepted is raised
// before OnMinPlayersToStartReached. The order matters because LookingForGroup answers the latter
// by starting the quest. For an instance in any other state only the latter is raised.
void MultiplayerQuestController::OnEnoughPlayers() {
  canStart = true;
  if (GetQuestStatus() == State::AVAILABLE) {
    playerQuest->questState = static_cast<int>(State::ACCEPTED);
    isAccepted = true;
    OnQuestAccepted.Raise(playerQuest);
  }
  OnMinPlayersToStartReached.Raise(true);
}

void MultiplayerQuestController::OnItemCollected(const Notice& notice) {
  const auto item =
      spawnedItems.Find([&](const Ref<PlxSpawnedItem>& spawn) { return spawn->instanceID == notice->objectID; });
  // The item leaves the list before the event goes out, so a second notice for the same instance
  // finds nothing and raises nothing.
  if (item && spawnedItems.Remove(item)) OnSpawnedItemCollected.Raise(item, notice->pid);
}

void MultiplayerQuestController::AddSubscriptions() {
  QuestController::AddSubscriptions();
  Subscribe(PlxAddPlayerNotify::kChannel, {this, &Self::OnAddPlayer});
  Subscribe(PlxRemovePlayerNotify::kChannel, {this, &Self::OnRemovePlayer});
  Subscribe(PlxInterestListNotify::kChannel, {this, &Self::OnInterestList});
}

void MultiplayerQuestController::RemoveSubscriptions() {
  QuestController::RemoveSubscriptions();
  UnSubscribe(PlxAddPlayerNotify::kChannel, {this, &Self::OnAddPlayer});
  UnSubscribe(PlxRemovePlayerNotify::kChannel, {this, &Self::OnRemovePlayer});
  UnSubscribe(PlxInterestListNotify::kChannel, {this, &Self::OnInterestList});
}

void MultiplayerQuestController::OnAddPlayer(Ref<PlxClientNotify> push) {
  Arrive(*push.As<PlxAddPlayerNotify>()->Body());
}

void MultiplayerQuestController::OnRemovePlayer(Ref<PlxClientNotify> push) {
  Depart(*push.As<PlxRemovePlayerNotify>()->Body());
}

// Arrivals are handled before departures, so a player named in both lists is reported as added and
// then as removed.
void MultiplayerQuestController::OnInterestList(Ref<PlxClientNotify> push) {
  const auto list = push.As<PlxInterestListNotify>()->Body();
  for (const auto& arrival : list->adds) Arrive(*arrival);
  for (const auto& departure : list->removes) Depart(*departure);
}

void MultiplayerQuestController::Arrive(const PlxAddPlayerNotify::PlxRequest& arrival) {
  if (IsShared()) OnPlayerAdded.Raise(arrival.pid);
}

void MultiplayerQuestController::Depart(const PlxRemovePlayerNotify::PlxRequest& departure) {
  // A departure counts only if it is from the location the player is in now and its type is not
  // EXIT_TYPE_FILTER; a late push about a location already left is ignored.
  const bool isGone =
      departure.lid == GetSession()->CurrentLocation() && departure.type != PlxRemovePlayerNotify::EXIT_TYPE_FILTER;
  if (IsShared() && isGone) OnPlayerRemoved.Raise(departure.pid);
}

}  // namespace pelluna
