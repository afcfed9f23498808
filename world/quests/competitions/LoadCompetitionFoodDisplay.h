#pragma once

#include "client/shell/dialogs/LoadControl.h"

namespace pelluna {

class PlxPlayerQuestObject;

/// Opens the card of a contest entry that stands on a stand.
class LoadCompetitionFoodDisplay : public LoadControl {
 public:
  static void Describe(Type<LoadCompetitionFoodDisplay>& type);

  void Initialize(const Ref<PlxPlayerQuestObject>& item) { questItem = item; }
  void SetQuestItem(const Ref<PlxPlayerQuestObject>& item) { questItem = item; }
  const Ref<PlxPlayerQuestObject>& QuestItem() const { return questItem; }
  /// Opens a new card and fills it with the entry.
  void OnClick() override;

 private:
  void Fill(const Weak<SceneObject>& card);

  Ref<PlxPlayerQuestObject> questItem;
};

}  // namespace pelluna
