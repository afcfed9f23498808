#include "world/quests/challenges/ChallengeList.h"

#include <utility>

#include "engine/ui/controls/Button.h"
#include "world/quests/challenges/ChallengeQuestListController.h"

namespace pelluna {

PELLUNA_COMPONENT(ChallengeList);

void ChallengeList::Describe(Type<ChallengeList>& type) {
  using Self = ChallengeList;
  type.Field("showButton", &Self::showButton)
      .Field("hideButton", &Self::hideButton)
      .Field("challengeList", &Self::challengeList);
  type.Required("showButton", "hideButton", "challengeList");
  // The lists below it send their count up under this name.
  type.Operation("UpdateViewComponents", +[](Self& self, int count) { self.UpdateViewComponents(count); });
  type.Operation("Hide", &Self::Hide);
}

void ChallengeList::UpdateViewComponents(int count) {
  ScrollButtonList::UpdateViewComponents(count);
  showButton->Object()->SetActive(count > 0);
}

void ChallengeList::OnEnable() {
  // The HUD hides the board by deactivating this object, and a message sent up meanwhile passes it by: a challenge
  // made or removed then would leave the button as it was. At the first enable the list has made nothing yet.
  if (!std::exchange(enabledBefore, true)) return;
  if (const auto list = FindInChildren<ChallengeQuestListController>(Inactive::Include))
    UpdateViewComponents(list->GetObjectsCount());
}

void ChallengeList::Hide() {
  showButton->Object()->SetActive(true);
  hideButton->Object()->SetActive(false);
  challengeList->SetActive(false);
}

}  // namespace pelluna
