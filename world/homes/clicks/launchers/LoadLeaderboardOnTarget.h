#pragma once

#include <cstdint>

#include "client/shell/nodes/IQuestView.h"
#include "world/homes/clicks/CameraSwingInteractiveObject.h"

namespace pelluna {

/// Shows a leaderboard once the camera has swung in.
class LoadLeaderboardOnTarget : public CameraSwingInteractiveObject, public IQuestView {
 public:
  static void Describe(Type<LoadLeaderboardOnTarget>& type);

  void Initialize(const Weak<QuestController>& parent, bool isNew) override;
  Weak<QuestController> GetQuestController() const override { throw NotImplementedError(); }
  void ZoomInReached() override;

 private:
  /// The packed id of the template whose votes are ranked.
  int64_t oid = 0;
  Weak<QuestController> quest;
};

}  // namespace pelluna
