#include "world/quests/competitions/LoadCompetitionFoodDisplay.h"

#include "core/diagnostics/Failure.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"

namespace pelluna {

PELLUNA_COMPONENT(LoadCompetitionFoodDisplay);

void LoadCompetitionFoodDisplay::Describe(Type<LoadCompetitionFoodDisplay>& type) {
  type.Operation("OnClick", &LoadCompetitionFoodDisplay::OnClick);
}

void LoadCompetitionFoodDisplay::OnClick() { NotBuiltYet("contest entry details"); }

}  // namespace pelluna
