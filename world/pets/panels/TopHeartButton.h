#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Label;

/// The HUD's count of pet care hearts: a click explains the bonus that they give.
class TopHeartButton : public Component {
 public:
  static constexpr const char* kToolTipChannel = "DisplayToolTip";

  static void Describe(Type<TopHeartButton>& type);

  void OnClick();
  /// None when the count is not a whole number.
  static std::optional<String> BonusText(const String& amountText);

 private:
  Weak<Label> amount;
};

}  // namespace pelluna
