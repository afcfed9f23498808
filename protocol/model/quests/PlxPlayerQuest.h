#pragma once

#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"
#include "protocol/model/quests/PlxQuestState.h"

namespace pelluna {

class PlxQuest;

/// One player's instance of a quest.
class PlxPlayerQuest : public PlxZqObject {
 public:
  std::optional<DateTime> createDate;
  std::optional<DateTime> acceptedDate;
  std::optional<DateTime> startedDate;
  std::optional<DateTime> expiryDate;
  std::optional<DateTime> completedDate;
  PlxOID playerId;
  PlxOID ownerId;
  int questState = 0;  ///< The number of a PlxQuestState::PlxValue.
  PlxOID parentPlayerQuestID;
  PlxOID questID;

  // Not on the wire.
  Ref<PlxQuest> quest;  ///< The template of questID.

  PlxQuestState::PlxValue State() const { return static_cast<PlxQuestState::PlxValue>(questState); }
  std::string ToString() const override { return fmt::format("PlayerQuest oid = {}, questId = {}", oid, questID); }

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
