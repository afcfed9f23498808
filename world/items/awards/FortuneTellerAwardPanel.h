#pragma once

#include "world/items/awards/AwardController.h"

namespace pelluna {

class Label;

/// The fortune teller's award window: a ticket with one six-digit number on both halves and a printed fortune.
class FortuneTellerAwardPanel : public AwardController {
 public:
  static void Describe(Type<FortuneTellerAwardPanel>& type);

  /// The ticket's numbers are drawn from this range, the top left out.
  static constexpr int kLowestNumber = 100000;
  static constexpr int kNumbersEnd = 999999;

  void Start() override;

  static const List<String>& Fortunes();

 private:
  Weak<Label> fortuneText;
  Weak<Label> leftNum;
  Weak<Label> rightNum;
};

}  // namespace pelluna
