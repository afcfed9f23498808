#pragma once

#include "core/object/Ref.h"

namespace pelluna {

class QuestController;

/// A component that shows a quest.
class IQuestView {
 public:
  virtual ~IQuestView() = default;
  virtual void Initialize(const Weak<QuestController>& parent, bool isNew) = 0;
  virtual Weak<QuestController> GetQuestController() const = 0;
};

}  // namespace pelluna
