#include "world/homes/clicks/launchers/LoadLeaderboardOnTarget.h"

#include "world/social/leaderboards/LeaderboardController.h"

namespace pelluna {

PELLUNA_COMPONENT(LoadLeaderboardOnTarget);

void LoadLeaderboardOnTarget::Describe(Type<LoadLeaderboardOnTarget>& type) {
  type.Field("oid", &LoadLeaderboardOnTarget::oid);
}

void LoadLeaderboardOnTarget::Initialize(const Weak<QuestController>& parent, bool) {
  quest = parent;
  SetEnabled(true);
}

void LoadLeaderboardOnTarget::ZoomInReached() {
  CameraSwingInteractiveObject::ZoomInReached();
  LeaderboardController::Open(PlxOID(oid), LeaderboardController::kGroupGameVotes);
  OnExit();
}

}  // namespace pelluna
