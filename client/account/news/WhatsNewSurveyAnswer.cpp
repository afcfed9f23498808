/*
 * Shows one answer of a survey as a toggle with a label, and reports a choice upwards by its
 * position among its siblings. The position stands for the answer, so the order of the siblings
 * must stay that of the survey's answers.
 */
#include "client/account/news/WhatsNewSurveyAnswer.h"

#include "core/text/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna {

PELLUNA_COMPONENT(WhatsNewSurveyAnswer);

void WhatsNewSurveyAnswer::Describe(Type<WhatsNewSurveyAnswer>& type) {
  using Self = WhatsNewSurveyAnswer;
  type.Field("answerText", &Self::answerText).Field("toggle", &Self::toggle).Operation("SendChoice", &Self::SendChoice);
}

void WhatsNewSurveyAnswer::Init(const String& answer, bool isOn) {
  const List<String> parts = Text::Split(answer, '^');
  // "2^Blue" shows "Blue"; a text without '^' has no second part and is shown whole.
  answerText->SetText(parts.HasIndex(1) ? parts[1] : answer);
  toggle->SetOnSilently(isOn);
}

void WhatsNewSurveyAnswer::SendChoice() { Object()->SendUp("SurveyAnswerSelected", Object()->SiblingIndex()); }

String WhatsNewSurveyAnswer::GetAnswer() const { return answerText->Text(); }

void WhatsNewSurveyAnswer::DisableButton(bool selectedAnswer) {
  toggle->SetInteractable(false);
  // By default the toggle keeps its state, so a locked survey still shows what was chosen.
  if (selectedAnswer) toggle->SetOnSilently(true);
}

void WhatsNewSurveyAnswer::SetToggleGroup(const Weak<ToggleGroup>& group) { toggle->SetGroup(group); }

}  // namespace pelluna
