/*
 * Fetches the votes for a contest with one query and hands on the answer's list as it came.
 */
#include "client/services/social/VotingServices.h"

#include "protocol/messages/queries/friends/PlxGetPlayerVotedListSvc.h"
#include "protocol/model/PlxZqObjectTypes.h"

namespace pelluna {

Promise<List<Ref<PlxPlayerVoted>>> VotingServices::GetVotes(PlxOID instanceId, PlxOID templateId, int limit,
                                                            int voteType) {
  // The plain number becomes the last part of an id: vote type 3 is sent as (4, VOTE_TYPE, 0, 3).
  const PlxOID voteTypeId(4, PlxZqObjectTypes::VOTE_TYPE, 0, voteType);
  co_return (co_await Call<PlxGetPlayerVotedListSvc>(instanceId, templateId, voteTypeId, limit, /*retrieveBlob=*/false,
                                                     /*type=*/0))
      ->playervoteList;
}

}  // namespace pelluna
