#include <fmt/core.h>

#include <cstring>

#include "minigames/dice/model/Faces.h"
#include "minigames/dice/view/CafeRollManager.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyError.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/StepWords.h"

namespace pelluna {

namespace {

/// Once the diner's dice are at rest: every die on the table lies on the face that the game read, and the menu counts
/// exactly the dishes of the dice in play, kept ones included.
const JourneyStep kDiceShow("dice show what the menu counts", "", [](Driver& driver, StepWords&) {
  driver.WaitUntil(
      [] {
        const auto game = FindInScene<Dice::CafeRollManager>();
        return game && !game->diner.rolling;
      },
      "the dice at rest");
  const auto game = FindInScene<Dice::CafeRollManager>();
  const Dice::Diner& diner = game->diner;
  const char* const dishes[] = {"Coffee", "Burger", "Salad", "Spaghetti", "Dessert"};
  int shown[5] = {};
  for (const int index : diner.ActiveDice()) {
    const Dice::DinerDie& die = diner.dice[index];
    if (!die.kept) {
      const int face = game->Dice()[index]->ReadFace();
      if (face != die.value)
        throw JourneyError("die {} lies on face {}, but the game read {}", index + 1, face, die.value);
    }
    for (int dish = 0; dish < 5; ++dish) shown[dish] += !std::strcmp(Dice::GetDinerTheme(die.value), dishes[dish]);
  }
  const Dice::ScoreSheet& sheet = diner.sheet;
  const int counted[] = {sheet.coffee, sheet.burger, sheet.salad, sheet.spaghetti, sheet.dessert};
  for (int dish = 0; dish < 5; ++dish)
    if (shown[dish] != counted[dish])
      throw JourneyError("the dice show {} {}, but the menu counts {}", shown[dish], dishes[dish], counted[dish]);
});

}  // namespace

}  // namespace pelluna
