#include <fmt/core.h>

#include "engine/scene/ComponentSearch.h"
#include "minigames/dice/view/BoardGame.h"
#include "minigames/frame/GameCheck.h"

namespace pelluna::Boardgame {

namespace {

/// Once the board's dice rest: the face that each lies on shows as many dots as the number it is read as. Where
/// thrown dice come to rest differs from run to run, so a journey checks this rather than the numbers themselves.
const GameCheck kPips(
    "each die shows its pips",
    [] {
      const auto dice = FindInScene<DiceManager>();
      return dice && !dice->Rolling() && !dice->ActiveDice().empty();
    },
    []() -> std::string {
      const auto dice = FindInScene<DiceManager>();
      if (!dice) return "the board has gone";
      const auto& active = dice->ActiveDice();
      for (size_t i = 0; i < active.size(); ++i) {
        const int face = active[i]->ReadFace(), dots = active[i]->DotsShownUp();
        if (face < 1) return fmt::format("die {} lies on no face", i + 1);
        if (dots != face) return fmt::format("die {} lies on {}, but its top shows {} dots", i + 1, face, dots);
      }
      return {};
    });

/// Once nothing moves or is thrown and no fork waits for its way, so that a press throws: the piece on turn is the
/// one named. The board shows only the first piece's points, so this is how a journey knows the turn has passed.
bool Waits() {
  const auto manager = FindInScene<BoardManager>();
  return manager && !manager->board.rolling && !manager->board.playerMoving && !manager->board.waitingForInput;
}

std::string OnTurn(int piece) {
  const auto manager = FindInScene<BoardManager>();
  if (!manager) return "the board has gone";
  const int turn = manager->board.currentPlayerTurn;
  return turn == piece ? std::string() : fmt::format("piece {} is on turn", turn + 1);
}

const GameCheck kFirst("the first piece is on turn", Waits, [] { return OnTurn(0); });
const GameCheck kSecond("the second piece is on turn", Waits, [] { return OnTurn(1); });

}  // namespace

}  // namespace pelluna::Boardgame
