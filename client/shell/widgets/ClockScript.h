#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Label;

/// Shows the game's time of day.
class ClockScript : public Component {
 public:
  static void Describe(Type<ClockScript>& type);

  void Start() override;

 private:
  void ShowTime();

  Weak<Label> displayField;
};

}  // namespace pelluna
