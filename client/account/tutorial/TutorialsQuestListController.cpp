/*
 * Lets the base class finish loading the quest list before it passes the result to
 * OnTutorialsLoaded.
 */
#include "client/account/tutorial/TutorialsQuestListController.h"

namespace pelluna {

PELLUNA_COMPONENT(TutorialsQuestListController);

void TutorialsQuestListController::FinalizeInitialization(bool success) {
  TimedEventListController::FinalizeInitialization(success);
  OnTutorialsLoaded.Raise(success);
}

}  // namespace pelluna
