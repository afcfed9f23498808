/*
 * Combines the mini-game controller with the start-or-abandon behaviour of LookingForGroup, and
 * supplies the item types for score, level and exit flag that subclasses inherit.
 */
#pragma once

#include "world/quests/games/GameQuestController.h"
#include "world/quests/groups/LookingForGroup.h"

namespace pelluna {

/// A mini-game for several players.
class LFGGameQuestController : public LookingForGroup<GameQuestController> {
 protected:
  PlxOID ScoreItemType() const override { return {4, 6, 0, 9616769}; }
  PlxOID LevelItemType() const override { return {4, 6, 0, 9617829}; }
  PlxOID ExitFlagItemType() const override { return {4, 6, 0, 9617828}; }
};

}  // namespace pelluna
