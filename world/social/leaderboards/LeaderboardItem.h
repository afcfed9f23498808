#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class Label;
class PlxPlayerVoted;

/// One entry of a leaderboard: a medal for the top places and a number below them, and a mark on the player's own.
class LeaderboardItem : public BaseController {
 public:
  static void Describe(Type<LeaderboardItem>& type);
  void Initialize(const Ref<PlxPlayerVoted>& entry);

  const Ref<PlxPlayerVoted>& Entry() const { return playerVoted; }

 private:
  Weak<Label> worldName, rank, totalVotes;
  /// The medal of rank 1 first.
  List<Weak<SceneObject>> rankObjects;
  Weak<SceneObject> userObject;
  Ref<PlxPlayerVoted> playerVoted;
};

}  // namespace pelluna
