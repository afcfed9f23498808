/*
 * Fills in an award ticket as it opens: one random number, written on both halves, and one line
 * from a fixed list of fortunes. All of it happens in Start, after the base class has done its own
 * start, and the choices are not stored anywhere but in the labels.
 */
#include "world/items/awards/FortuneTellerAwardPanel.h"

#include "core/math/Random.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna {

PELLUNA_COMPONENT(FortuneTellerAwardPanel);

void FortuneTellerAwardPanel::Describe(Type<FortuneTellerAwardPanel>& type) {
  using Self = FortuneTellerAwardPanel;
  type.Field("fortuneText", &Self::fortuneText).Field("leftNum", &Self::leftNum).Field("rightNum", &Self::rightNum);
}

// The list is built on the first call and lives until the program ends, so handing out a reference
// is sound and later calls copy nothing.
const List<String>& FortuneTellerAwardPanel::Fortunes() {
  static const List<String> fortunes{
      "You will sharpen your pencil to a perfect point.",
      "You will finally learn how to whistle.",
      "Your shoelaces will come undone and you won't trip.",
      "Your parent will get your name right on the first try.",
      "Your future is right in front of you.",
      "The road to riches is paved with homework.",
      "Stay close with your friends. Especially the ones that owe you money.",
      "Hard work pays off in the future. Laziness pays off now.",
      "Don't take advice from Fortune Tellers.",
      "Just be yourself. Everyone else is taken.",
      "It takes less time to do something right than to explain why you did it wrong.",
      "Even a stopped clock is correct twice a day.",
      "You have nothing to worry about. For now.",
      "If you want to feel REALLY lucky, you should come back tomorrow.",
      "I see GREAT things in your future. Or maybe GRATE things? Either way, this is a cheesy fortune.",
      "An exciting opportunity is coming your way.",
      "You have the power to make a wonderful difference in the world.",
      "Money won't buy happiness. But it CAN rent it",
      "If you fall asleep today, you'll wake up in the future.",
      "Look for drama in your entertainment, not in your relationships.",
      "Spend time focusing on your work - right after you play more games at the arcade",
      "Someone is looking up to you. Don't let them down.",
      "A good friend won't let you do something stupid... alone.",
      "Sometimes the grass looks greener on the other side because it's AstroTurf.",
      "Those who don't learn from history are doomed to repeat it.",
      "Your education is what remains after you've forgotten everything else learned in school.",
      "You'll always get at least one thing correct on a test as long as there's space to write your name.",
      "An apple a day can keep anyone away - if you throw it hard enough.",
      "Your health is like money: you don't know it's true value until you lose it.",
      "Life won't always be perfect, so enjoy the moments that are.",
  };
  return fortunes;
}

void FortuneTellerAwardPanel::Start() {
  AwardController::Start();
  Random& random = Random::Shared();
  // Drawn once and reused, so both halves match. The lower bound of 100000 gives six digits
  // without padding, and as the upper bound is left out, the highest number is 999998.
  const String number = std::to_string(random.Range(kLowestNumber, kNumbersEnd));
  if (leftNum) leftNum->SetText(number);
  if (rightNum) rightNum->SetText(number);
  // The index is drawn from the list's own count, 0 to 29 for the present 30 lines, so fortunes
  // can be added or removed without a change here. The fortune is independent of the number and of
  // the awards.
  if (fortuneText) fortuneText->SetText(Fortunes()[random.Next(Fortunes().Count())]);
}

}  // namespace pelluna
