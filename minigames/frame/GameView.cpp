#include "minigames/frame/GameView.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(GameView);

int GameView::CalculateCashForPoints(int) const { return 0; }

void GameView::ShowGameOverScreen(const Ref<IScoreData>&) { NotBuiltYet("the end screen of games"); }

}  // namespace pelluna
