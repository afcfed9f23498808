#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Label;
class Toggle;
class ToggleGroup;

/// One choice of the WhatsNewSurvey above it.
class WhatsNewSurveyAnswer : public Component {
 public:
  static void Describe(Type<WhatsNewSurveyAnswer>& type);

  /// `answer` is "key^label".
  void Init(const String& answer, bool isOn = false);
  void SendChoice();
  String GetAnswer() const;
  void DisableButton(bool selectedAnswer = false);
  void SetToggleGroup(const Weak<ToggleGroup>& group);

 private:
  Weak<Label> answerText;
  Weak<Toggle> toggle;
};

}  // namespace pelluna
