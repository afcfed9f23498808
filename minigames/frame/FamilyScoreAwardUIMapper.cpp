/*
 * Shows a marker when the family score's level reaches a level rule of the award list's first
 * quest. Start finds the list or creates it under the session, and ListReady takes the quest from
 * it once it is built. After that, a rebuilt list and a changed stat both lead to
 * SetAwardsAvailable, which asks for the quest's rules and sets the marker when they arrive.
 */
#include "minigames/frame/FamilyScoreAwardUIMapper.h"

#include "client/session/SessionManager.h"
#include "client/session/rules/RulePropertyParser.h"
#include "client/session/rules/RuledObject.h"
#include "minigames/frame/UIStat.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "world/quests/containers/FamilyScoreAwards.h"

namespace pelluna {

PELLUNA_COMPONENT(FamilyScoreAwardUIMapper);

void FamilyScoreAwardUIMapper::Describe(Type<FamilyScoreAwardUIMapper>& type) {
  type.Field("familyScoreStats", &FamilyScoreAwardUIMapper::familyScoreStats)
      .Field("awardsAvaiable", &FamilyScoreAwardUIMapper::awardsAvaiable);
  type.Required("familyScoreStats", "awardsAvaiable");
  type.Operation("RefreshAwardMarker", &FamilyScoreAwardUIMapper::RefreshAwardMarker);
}

void FamilyScoreAwardUIMapper::Start() {
  awardsAvaiable->SetActive(false);
  familyScoreStats->OnStatsChanged.Add(this, &FamilyScoreAwardUIMapper::Stats_OnStatsChanged);
  collectionController = FamilyScoreAwardQuestsListController::Find();
  if (!collectionController) {
    const auto session = GetSession();
    if (!session || !session->Object()) return;
    const auto holder = SceneObject::Create(FamilyScoreAwardQuestsListController::kHierarchy, session->Object());
    collectionController = holder->AddComponent<FamilyScoreAwardQuestsListController>();
  }
  // A list that was made earlier may not have been built yet, and is built again after a refresh.
  collectionController->OnCollectionInitialized.Add(this, &FamilyScoreAwardUIMapper::ListReady);
  if (collectionController->IsInitialized()) ListReady();
}

void FamilyScoreAwardUIMapper::OnDestroy() {
  if (collectionController)
    collectionController->OnCollectionInitialized.Remove(this, &FamilyScoreAwardUIMapper::ListReady);
  if (familyScoreStats) familyScoreStats->OnStatsChanged.Remove(this, &FamilyScoreAwardUIMapper::Stats_OnStatsChanged);
}

void FamilyScoreAwardUIMapper::ListReady() {
  questController = collectionController ? collectionController->FirstQuest() : nullptr;
  RefreshAwardMarker();
}

int FamilyScoreAwardUIMapper::CurrentLevel() const {
  const auto stat = familyScoreStats ? familyScoreStats->GetStat() : nullptr;
  // Without a stat the level counts as 0.
  return stat ? stat->level : 0;
}

void FamilyScoreAwardUIMapper::RefreshAwardMarker() { SetAwardsAvailable(CurrentLevel()); }

void FamilyScoreAwardUIMapper::SetAwardsAvailable(int score) {
  // Until ListReady has found a quest that the player holds, a changed stat only hides the marker.
  if (!questController || !questController->GetPlayerQuest()) return awardsAvaiable->SetActive(false);
  questController
      ->GetPlayerQuestRuledObjects({FamilyScoreAwardQuestsListController::kLevelRule}, RuleType::RegularRules)
      .Done(this, [this, score](const List<Ref<RuledObject>>& levels) {
        // One reached level is enough: with rules at 5 and 10, a score of 7 lights the marker
        // through the 5, and a score of 4 leaves it dark.
        const bool reached = levels.Any([&](const auto& level) {
          return level->expression == FamilyScoreAwardQuestsListController::kLevelRule && level->totalAmount <= score;
        });
        // The rules may arrive after the marker has been destroyed.
        if (awardsAvaiable) awardsAvaiable->SetActive(reached);
      });
}

}  // namespace pelluna
