/*
 * Fills one leaderboard row from a vote entry: name, votes, either a medal or a rank number, and a
 * mark if the entry belongs to the session's player. Parts that are not wired up are skipped.
 */
#include "world/social/leaderboards/LeaderboardItem.h"

#include "client/session/SessionManager.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/social/PlxPlayerVoted.h"

namespace pelluna {

PELLUNA_COMPONENT(LeaderboardItem);

void LeaderboardItem::Describe(Type<LeaderboardItem>& type) {
  type.Field("worldName", &LeaderboardItem::worldName).Field("rank", &LeaderboardItem::rank);
  type.Field("totalVotes", &LeaderboardItem::totalVotes).Field("rankObjects", &LeaderboardItem::rankObjects);
  type.Field("userObject", &LeaderboardItem::userObject);
}

void LeaderboardItem::Initialize(const Ref<PlxPlayerVoted>& entry) {
  playerVoted = entry;
  if (worldName) worldName->SetText(entry->name);
  if (totalVotes) totalVotes->SetText(entry->currentVotes);
  // Without a session or a player no entry counts as one's own.
  const bool isMine = GetSession() && GetSession()->Player() && entry->ownerID == GetSession()->Player()->oid;
  if (userObject) userObject->SetActive(isMine);
  for (const auto& medal : rankObjects) {
    // All medals go off first, so at most one is lit whatever was active before.
    if (medal) medal->SetActive(false);
  }
  // With three medals, rank 2 lights rankObjects[1] and rank 4 is written as a number. A rank
  // below 1 does neither.
  if (entry->currentRank > rankObjects.Count()) {
    if (rank) rank->SetText(entry->currentRank);
  } else if (entry->currentRank >= 1 && rankObjects[entry->currentRank - 1]) {
    rankObjects[entry->currentRank - 1]->SetActive(true);
  }
}

}  // namespace pelluna
