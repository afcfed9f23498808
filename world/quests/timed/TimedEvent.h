#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// Marks an element of the timed events as a quest's view. It shows nothing.
class TimedEvent final : public Component, public IQuestView {
 public:
  void Initialize(const Weak<QuestController>&, bool) override {}
  /// Not supported.
  Weak<QuestController> GetQuestController() const override;
};

}  // namespace pelluna
