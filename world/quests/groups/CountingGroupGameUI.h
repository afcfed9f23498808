#pragma once

#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/nodes/IQuestView.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {

class Button;
class Label;

/// The HUD of a group game whose players' events count together: its button sends the game's event, and its counter
/// shows what all of them have sent against the quest's goal, as the instance's progress tells it, so that a player who
/// comes back to a game under way sees what was done meanwhile. Its close button leaves the game.
class CountingGroupGameUI : public OkCancelUIScript, public IQuestView {
 public:
  static void Describe(Type<CountingGroupGameUI>& type);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  Weak<QuestController> GetQuestController() const override { return controller; }

  /// Sends the game's event once, for every player of the game to hear.
  void Send();
  int Count() const { return count; }
  int Goal() const { return goal; }

  void OnDestroy() override;

 private:
  void OnEvent(QuestController::Notice notice);
  /// Reads the count and the goal, once more after the answer when an event was heard meanwhile.
  Promise<> ReadProgress();
  void Redraw();

  String eventId;
  Weak<Label> counter;
  Weak<Button> sendButton;
  Weak<QuestController> controller;
  int count = 0;
  int goal = 0;
  bool sending = false;
  bool reading = false;
  bool readAgain = false;
};

}  // namespace pelluna
