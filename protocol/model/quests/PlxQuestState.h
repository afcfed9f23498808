/*
 * Defines the states of a player's quest and a record that carries one of them, or none.
 */
#pragma once

#include <optional>

#include "core/text/Enum.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// The state of a player's quest.
class PlxQuestState : public PlxZqObject {
 public:
  // PlxPlayerQuest::State casts its stored number to this enum, so reordering the names would
  // change what stored numbers mean.
  PELLUNA_ENUM(PlxValue, AVAILABLE, ACCEPTED, COMPLETED, CLOSED, CLOSED_FAIL, FAILED, STARTED, REJECTED, CLOSED_ABORT,
               ABORTED, NOT_AN_INSTANCE);

  std::optional<PlxValue> v;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
