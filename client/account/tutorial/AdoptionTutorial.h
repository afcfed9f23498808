#pragma once

#include "client/account/tutorial/ITutorialView.h"
#include "client/account/tutorial/TutorialStateMachine.h"
#include "client/shell/nodes/IQuestView.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class HomeTheme;

/// Leads a new player from the adoption centre through the arcade and the town to their home. It stores no progress:
/// the state follows from the player's data whenever a step ends, so a player who quits is led back to the right place.
class AdoptionTutorial : public TutorialStateMachine, public IQuestView {
 public:
  enum State {
    InitialState,
    HasAvatar,
    HasPlayedZap,
    HasFinishedArcade,
    HasFinishedVizedurez,
    HasARoom,
    RoomIsFurnished,
    WorldNameSet,
    RequestCompleted,
  };

  static constexpr PlxOID kArcadeZone{4, 16, 0, 9229096};
  static constexpr PlxOID kTownZone{4, 16, 0, 9223726};
  /// The items that mark the first pet request as still to do, and as done.
  static constexpr PlxOID kWaterBottle{4, 6, 0, 9425947};
  static constexpr PlxOID kTShirt{4, 6, 0, 9415268};

  using TutorialStateMachine::Initialize;
  void PerformTransition() override { Initialize(); }
  bool ValidateTransition(int) override { return true; }
  Promise<int> GetState() override;
  void Execute() override;
  /// Hands the tutorial to the guide of a place.
  void Poke(ITutorialView& view) { view.Initialize(this); }

  void Initialize(const Weak<QuestController>& quest, bool) override { controller = quest; }
  Weak<QuestController> GetQuestController() const override { return controller; }

  void OnCreate() override { OnStateChanged.Add(this, &AdoptionTutorial::Execute); }

 private:
  static Promise<int> GetStateAtHome(Weak<HomeTheme> home);
  static Promise<int> GetStateAway();
  static void GoToVizedurez();

  Weak<QuestController> controller;
};

}  // namespace pelluna
