#include <fmt/core.h>

#include "engine/scene/ComponentSearch.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/dice/view/BoardGame.h"
#include "minigames/frame/GameCheck.h"

namespace pelluna::Boardgame {

namespace {

/// Once the board's dice rest: over each die stands the number of the face that it lies on. Where thrown dice come to
/// rest differs from run to run, so a journey checks this rather than the numbers themselves.
const GameCheck kNumbers(
    "each die shows its number",
    [] {
      const auto dice = FindInScene<DiceManager>();
      return dice && !dice->Rolling() && !dice->ActiveDice().empty();
    },
    []() -> std::string {
      const auto dice = FindInScene<DiceManager>();
      if (!dice) return "the board has gone";
      const auto& active = dice->ActiveDice();
      const auto& boards = dice->Billboards();
      if (boards.size() < active.size()) return fmt::format("{} dice but {} labels", active.size(), boards.size());
      for (size_t i = 0; i < active.size(); ++i) {
        const Weak<SceneObject>& board = boards[i];
        if (!board || !board->IsActive()) return fmt::format("die {} has no number over it", i + 1);
        const Vector3 offset = board->Position() - active[i]->Object()->Position();
        if (offset.y <= 0 || offset.x * offset.x + offset.z * offset.z > 1e-4f)
          return fmt::format("the number of die {} does not stand over it", i + 1);
        const int face = active[i]->ReadFace();
        const std::string shown = board->GetComponent<Label>()->Text().Str();
        if (shown != std::to_string(face))
          return fmt::format("die {} lies on {}, but its label reads \"{}\"", i + 1, face, shown);
      }
      return {};
    });

}  // namespace

}  // namespace pelluna::Boardgame
