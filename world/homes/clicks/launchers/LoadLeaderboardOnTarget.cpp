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
  // The view stays on the board, and the pet at it, until the board is closed.
  const auto board = LeaderboardController::Open(PlxOID(oid), LeaderboardController::kGroupGameVotes);
  if (!board) return OnExit();
  board->Closed.Add(this, &LoadLeaderboardOnTarget::OnExit);
}

}  // namespace pelluna
