#pragma once

#include "core/object/Event.h"
#include "world/quests/timed/TimedEventListController.h"

namespace pelluna {

/// The tutorial quests, which every login loads. Their views carry the tutorials.
class TutorialsQuestListController : public TimedEventListController {
 public:
  static constexpr PlxOID kParentId{4, 81, 0, 9604102};

  PlxOID ParentId() const override { return kParentId; }
  PlxOID ParentInstanceId() const override { return kParentId; }
  bool AllowBlitzEvents() const override { return false; }
  // It is not the scene's list of timed events.
  void Register() override {}
  void Unregister() override {}

  /// With whether the player has a tutorial to do.
  Event<bool> OnTutorialsLoaded;

 protected:
  void FinalizeInitialization(bool success) override;
};

}  // namespace pelluna
