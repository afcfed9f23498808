#pragma once

#include "client/services/collection/CollectionServiceBase.h"
#include "client/shell/nodes/IQuestView.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class PlxPlayerQuest;

/// A quest view that finishes its quest the moment it is bound, and shows what that brought.
class ActOnInitialization : public BaseController, public IQuestView {
 public:
  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  /// Not supported.
  Weak<QuestController> GetQuestController() const override;
  void OnDestroy() override;

 private:
  void OnQuestCompleted(Ref<PlxPlayerQuest> finished);
  void OnItemsAwarded(AwardList awards);

  Weak<QuestController> controller;
};

}  // namespace pelluna
