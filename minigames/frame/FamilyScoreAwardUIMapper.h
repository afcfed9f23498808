#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class FamilyScoreAwardQuestsListController;
class QuestController;
class UIStat;

/// Lights a marker beside the family score's counter while a level that the score has reached waits to be claimed.
class FamilyScoreAwardUIMapper : public BaseController {
 public:
  static void Describe(Type<FamilyScoreAwardUIMapper>& type);

  void RefreshAwardMarker();
  void SetAwardsAvailable(int score);

  void Start() override;
  void OnDestroy() override;

 private:
  void ListReady();
  void Stats_OnStatsChanged(int newLevel) { SetAwardsAvailable(newLevel); }
  int CurrentLevel() const;

  Weak<UIStat> familyScoreStats;
  Weak<SceneObject> awardsAvaiable;
  Weak<FamilyScoreAwardQuestsListController> collectionController;
  Weak<QuestController> questController;
};

}  // namespace pelluna
