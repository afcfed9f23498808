#pragma once

#include "engine/scene/Component.h"
#include "world/quests/framework/IQuestView.h"

namespace pelluna {

/// Marks an element of the timed events as a quest's view. It shows nothing.
class TimedEvent final : public Component, public IQuestView {
 public:
  void Initialize(const Weak<QuestController>&, bool) override {}
  /// Not supported.
  Weak<QuestController> GetQuestController() const override;
};

}  // namespace pelluna
