#include <fmt/core.h>

#include <cstring>

#include "engine/scene/ComponentSearch.h"
#include "minigames/dice/model/Faces.h"
#include "minigames/dice/view/CafeRollManager.h"
#include "minigames/frame/GameCheck.h"

namespace pelluna::Dice {

namespace {

/// Once the diner's dice are at rest: every die on the table lies on the face that the game read, and the menu counts
/// exactly the dishes of the dice in play, kept ones included. Where thrown dice come to rest differs from run to run,
/// so a journey checks this rather than the faces themselves.
const GameCheck kShown(
    "dice show what the menu counts",
    [] {
      const auto game = FindInScene<CafeRollManager>();
      return game && !game->diner.rolling;
    },
    []() -> std::string {
      const auto game = FindInScene<CafeRollManager>();
      if (!game) return "the diner has gone";
      const Diner& diner = game->diner;
      const char* const dishes[] = {"Coffee", "Burger", "Salad", "Spaghetti", "Dessert"};
      int shown[5] = {};
      for (const int index : diner.ActiveDice()) {
        const DinerDie& die = diner.dice[index];
        if (!die.kept) {
          const int face = game->Dice()[index]->ReadFace();
          if (face != die.value)
            return fmt::format("die {} lies on face {}, but the game read {}", index + 1, face, die.value);
        }
        for (int dish = 0; dish < 5; ++dish) shown[dish] += !std::strcmp(GetDinerTheme(die.value), dishes[dish]);
      }
      const PointManager& sheet = diner.sheet;
      const int counted[] = {sheet.coffee, sheet.burger, sheet.salad, sheet.spaghetti, sheet.dessert};
      for (int dish = 0; dish < 5; ++dish)
        if (shown[dish] != counted[dish])
          return fmt::format("the dice show {} {}, but the menu counts {}", shown[dish], dishes[dish], counted[dish]);
      return {};
    });

}  // namespace

}  // namespace pelluna::Dice
