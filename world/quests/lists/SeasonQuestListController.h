/*
 * Turns the challenge list into the list of seasons by fixing its parent id and the template of
 * its elements.
 */
#pragma once

#include "world/quests/challenges/ChallengeQuestListController.h"

namespace pelluna {

/// The list of the seasons.
class SeasonQuestListController : public ChallengeQuestListController {
 public:
  static constexpr PlxOID kSeasonsId{4, 81, 0, 9604094};

  String ResourcePath() const override { return "UI/Controls/Seasons/Season"; }
  PlxOID ParentId() const override { return kSeasonsId; }
  // The same constant as the parent's id, so neither answer waits for a loaded quest.
  PlxOID ParentInstanceId() const override { return kSeasonsId; }
};

}  // namespace pelluna
