#pragma once

#include "engine/scene/Component.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {
class Label;
class PlxPlayerQuest;
}  // namespace pelluna

namespace pelluna::ButtonSmash {

class ButtonGameController;

/// The end of a race: once the quest has completed, it names the winner from the quest's counts.
class MultiPlayerEnd : public Component {
 public:
  static void Describe(Type<MultiPlayerEnd>& type);
  void OnDestroy() override;

  /// Waits for the quest's completion, to name the winner among the seated players.
  void SetCompleteListener(const List<PlxOID>& seats);
  /// Shows the counts that this screen has seen until the quest's own arrive with the result.
  void ShowCounts(int red, int blue);
  void DisplayComplete(Ref<PlxPlayerQuest> playerQuest);
  /// Says, in place of the end of the time, that the player of that seat left, which ended the race.
  void ShowLeft(int seat);
  /// Tells a player who leaves before the result has come that it is on its way.
  void ShowWaiting();

 private:
  Weak<ButtonGameController> gameController;
  Weak<SceneObject> winner1, winner2, tieGame;
  Weak<SceneObject> timeUp, left1, left2, waiting;
  Weak<Label> scoreText1, scoreText2;
  /// The seats, as they were when the race began: the quest forgets a player who left, and all once it has closed.
  List<PlxOID> joined;
  bool hasResult = false;
};

}  // namespace pelluna::ButtonSmash
