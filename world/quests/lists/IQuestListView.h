#pragma once

#include "core/object/Ref.h"

namespace pelluna {

class PlayerQuestListController;

/// A component that shows a whole list of quests.
class IQuestListView {
 public:
  virtual ~IQuestListView() = default;

  /// Called once the list is built.
  virtual void Initialize(const Weak<PlayerQuestListController>& questListController) = 0;
};

}  // namespace pelluna
