#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pelluna {

class Label;

/// A score on the labels of a HUD, and the cash that it is worth: `scores` show the number alone, `titled` show it
/// after `title` ("Score "), and `cash` show the cash.
class ScoreCounter : public Component {
 public:
  static void Describe(Type<ScoreCounter>& type);

  void Show(int score, int cashWorth);

 private:
  std::vector<Weak<Label>> scores, titled, cash;
  String title;
};

}  // namespace pelluna
