#pragma once

#include "minigames/frame/IScoreData.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

/// The main component of a mini-game.
class GameView : public BaseController {
 public:
  static constexpr int LOSE_GAME = 1;
  static constexpr int QUIT_GAME = 2;
  static constexpr int WIN_GAME = 3;
  static constexpr int OPPONENT_DISCONNECTED = 4;

  int CalculateCashForPoints(int score) const;
  void ShowGameOverScreen(const Ref<IScoreData>& data);
};

}  // namespace pelluna
