#pragma once

#include "core/object/Ref.h"

namespace pelluna {

class QuestController;

/// A component that shows a quest. Every element of a quest list has one.
class IQuestView {
 public:
  virtual ~IQuestView() = default;

  /// `isNew` tells that the controller was made for a template and has no instance yet.
  virtual void Initialize(const Weak<QuestController>& controller, bool isNew) = 0;
  virtual Weak<QuestController> GetQuestController() const = 0;
};

}  // namespace pelluna
