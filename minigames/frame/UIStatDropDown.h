#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Label;

/// The label that slides out from under a counter with a bonus gain.
class UIStatDropDown : public Component {
 public:
  static void Describe(Type<UIStatDropDown>& type);

  void Show(int gain);
  void SetDeltaAmount(int value);

 private:
  void OnDeltaDropDownUpdate(float position);
  void OnDeltaDropDownComplete();

  Weak<Label> amount;
};

}  // namespace pelluna
