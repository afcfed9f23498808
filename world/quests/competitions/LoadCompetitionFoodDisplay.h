#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class PlxPlayerQuestObject;

/// Opens the details of a contest entry that stands on a stand.
class LoadCompetitionFoodDisplay : public BaseController {
 public:
  static void Describe(Type<LoadCompetitionFoodDisplay>& type);

  void SetQuestItem(const Ref<PlxPlayerQuestObject>& item) { questItem = item; }
  const Ref<PlxPlayerQuestObject>& QuestItem() const { return questItem; }
  void OnClick();

 private:
  Ref<PlxPlayerQuestObject> questItem;
};

}  // namespace pelluna
