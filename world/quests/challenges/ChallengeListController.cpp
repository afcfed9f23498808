/*
 * Fills a window with the tiles of a list's challenges. Initialize sends the challenges already
 * there through the same handler as those that come later, which makes the tile and then widens
 * the grid. From then on LateUpdate watches the number of children and cancels the surrounding
 * dialog when the tiles have gone.
 */
#include "world/quests/challenges/ChallengeListController.h"

#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/nodes/IQuestView.h"
#include "engine/assets/Resources.h"
#include "engine/ui/layout/GridLayout.h"
#include "world/quests/challenges/ChallengeQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(ChallengeListController);

void ChallengeListController::Describe(Type<ChallengeListController>& type) {
  type.Field("resource", &ChallengeListController::resource);
}

void ChallengeListController::Initialize(const Weak<PlayerQuestListController>& questListController) {
  questListController->OnAddPlayerQuest.Add(this, &ChallengeListController::Controller_OnNewPlayerQuest);
  for (const auto& element : questListController->GetObjects()) Controller_OnNewPlayerQuest(element);
}

void ChallengeListController::Controller_OnNewPlayerQuest(Weak<SceneObject> element) {
  InstantiateObject(element->GetComponent<ChallengeQuestController>(), Resources::Load<Template>(resource));
}

void ChallengeListController::InstantiateObject(const Weak<ChallengeQuestController>& challenge,
                                                const Ref<Template>& view) {
  Instantiate(view, Object())->GetComponent<IQuestView>()->Initialize(challenge, challenge->IsNew());
  showedAny = true;
  UpdateGridLayout();
}

void ChallengeListController::LateUpdate() {
  // Without showedAny a window still waiting for its first tile would close at once. Clearing it
  // makes OnCancel run once for an emptied window.
  if (!showedAny || Object()->ChildCount() > 0) return;
  showedAny = false;
  if (const auto frame = Object()->FindInParents<OkCancelUIScript>(Inactive::Include)) frame->OnCancel();
}

void ChallengeListController::UpdateGridLayout() {
  const auto grid = GetComponent<GridLayout>();
  if (!grid) return;
  int columns = 4;
  // Each bound passed adds a column to the four: 8 tiles keep 4, 9 give 5, and 29 pass all four
  // bounds and give 8.
  for (const int most : {8, 15, 24, 28}) columns += Object()->ChildCount() > most;
  grid->SetColumns(columns);
}

}  // namespace pelluna
