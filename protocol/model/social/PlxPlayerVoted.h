/*
 * Keeps a contest entry together with its vote figures and voting dates. Votes, vote count and
 * rank each come as total, current and previous, held as separate stored numbers, so changing one
 * does not update another.
 */
#pragma once

#include <optional>

#include "core/data/Bytes.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// A contest entry and its votes.
class PlxPlayerVoted : public PlxZqObject {
 public:
  std::optional<DateTime> createDate;
  PlxOID ownerID;
  PlxOID instanceID;
  PlxOID instanceTypeID;
  std::optional<Bytes> instanceState;
  PlxOID voteTypeID;
  std::optional<DateTime> lastVoteDate;
  int totalVotes = 0;
  int totalVoteCount = 0;
  int currentVotes = 0;
  int currentVoteCount = 0;
  int previousVotes = 0;
  int previousVoteCount = 0;
  std::optional<DateTime> votingStartDate;
  std::optional<DateTime> votingEndDate;
  String name;
  int totalRank = 0;
  int currentRank = 0;
  PlxOID mimeTypeID;
  bool isProcessed = false;
  // Stands apart from the other two ranks, and the field list passes it in this same last place.
  int previousRank = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
