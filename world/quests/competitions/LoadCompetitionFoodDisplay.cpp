/*
 * Opens a contest entry's card on a click: the base class gets Fill as a callback, and Fill passes
 * the stored entry to the card's CompetitionDisplay.
 */
#include "world/quests/competitions/LoadCompetitionFoodDisplay.h"

#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "world/quests/competitions/CompetitionDisplay.h"

namespace pelluna {

PELLUNA_COMPONENT(LoadCompetitionFoodDisplay);

void LoadCompetitionFoodDisplay::Describe(Type<LoadCompetitionFoodDisplay>& type) {
  type.Operation("OnClick", +[](LoadCompetitionFoodDisplay& self) { self.OnClick(); });
}

void LoadCompetitionFoodDisplay::OnClick() { LoadControl::OnClick({this, &LoadCompetitionFoodDisplay::Fill}, {}); }

void LoadCompetitionFoodDisplay::Fill(const Weak<SceneObject>& card) {
  dialog = card;
  if (!card) return;
  // SetData is not awaited; the card completes itself later.
  if (const auto display = card->GetComponent<CompetitionDisplay>()) display->SetData(questItem);
}

}  // namespace pelluna
