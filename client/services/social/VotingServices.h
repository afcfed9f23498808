#pragma once

#include "client/session/ServiceManager.h"

namespace pelluna {

class PlxOID;
class PlxPlayerVoted;

/// The standings of contests.
class VotingServices : public ServiceManager {
 public:
  Promise<List<Ref<PlxPlayerVoted>>> GetVotes(PlxOID instanceId, PlxOID templateId, int limit, int voteType);
};

}  // namespace pelluna
