#pragma once

#include "client/session/ServiceManager.h"
#include "protocol/model/social/PlxPlayerVoted.h"

namespace pelluna {

/// The standings of contests.
class VotingServices : public ServiceManager {
 public:
  Promise<List<Ref<PlxPlayerVoted>>> GetVotes(PlxOID instanceId, PlxOID templateId, int limit, int voteType);
};

}  // namespace pelluna
