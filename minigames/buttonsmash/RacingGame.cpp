// The racing game: the button-smash screens under names of their own, with a race of ten seconds. Its screens report
// through the button-smash controller.

#include "minigames/buttonsmash/GameMainMenu.h"
#include "minigames/buttonsmash/MultiPlayerEnd.h"
#include "minigames/buttonsmash/MultiPlayerGame.h"
#include "minigames/buttonsmash/SinglePlayerGame.h"
#include "minigames/buttonsmash/rules/RoomText.h"

namespace pelluna::Game::RacingGame {

class GameMainMenu final : public ButtonSmash::GameMainMenu {};
class GameMenuButton final : public ButtonSmash::GameMenuButton {};
class LoadButtonGame final : public ButtonSmash::LoadButtonGame {};
class MultiPlayerEnd final : public ButtonSmash::MultiPlayerEnd {};
class SinglePlayerGame final : public ButtonSmash::SinglePlayerGame {};
using ButtonSmashMessageClass = ButtonSmash::ButtonSmashMessageClass;

class MultiPlayerGame final : public ButtonSmash::MultiPlayerGame {
 public:
  MultiPlayerGame() { countdownSeconds = 10; }
};

PELLUNA_COMPONENT(GameMainMenu);
PELLUNA_COMPONENT(GameMenuButton);
PELLUNA_COMPONENT(LoadButtonGame);
PELLUNA_COMPONENT(MultiPlayerEnd);
PELLUNA_COMPONENT(SinglePlayerGame);
PELLUNA_COMPONENT(MultiPlayerGame);

}  // namespace pelluna::Game::RacingGame
