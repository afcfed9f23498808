/*
 * Builds a survey's choices, follows the player's pick and sends it on. Init replaces the old
 * choices, each new one reports its position to SurveyAnswerSelected, and SendUserSurveyChoice
 * passes the last reported position to the AnnouncementsController above. DisableSurvey locks the
 * survey once that answer is recorded, or straight away if it was answered earlier in the session.
 */
#include "client/account/news/WhatsNewSurvey.h"

#include "client/account/news/AnnouncementsController.h"
#include "client/account/news/WhatsNewSurveyAnswer.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna {

PELLUNA_COMPONENT(WhatsNewSurvey);

void WhatsNewSurvey::Describe(Type<WhatsNewSurvey>& type) {
  using Self = WhatsNewSurvey;
  type.Field("answerList", &Self::answerList).Field("submitButton", &Self::submitButton);
  // WhatsNewSurveyAnswer::SendChoice sends up this very name, so the two strings must change
  // together.
  type.Operation("SurveyAnswerSelected", &Self::SurveyAnswerSelected);
  type.Operation("SendUserSurveyChoice", &Self::SendUserSurveyChoice);
}

void WhatsNewSurvey::Init(const List<String>& answersText, bool isAnsweredThisSession, int16_t lastTnswer) {
  const auto group = FindInChildren<ToggleGroup>();
  group->SetAllowNone(true);
  CleanSurvey();
  const auto choiceTemplate = Resources::Load<Template>("UI/Controls/WhatsNewSurveyAnswer");
  for (int index = 0; index < answersText.Count(); ++index) {
    const auto choice = Instantiate(choiceTemplate, answerList)->GetComponent<WhatsNewSurveyAnswer>();
    choice->SetToggleGroup(group);
    // With isAnsweredThisSession set, a lastTnswer of 1 turns on the second choice, and -1 matches
    // none.
    choice->Init(answersText[index], isAnsweredThisSession && index == lastTnswer);
  }
  submitButton->SetInteractable(false);
  if (isAnsweredThisSession) DisableSurvey();
}

void WhatsNewSurvey::CleanSurvey() {
  const auto caption = submitButton->FindInChildren<Label>();
  // Stored only once, because DisableSurvey later writes "Got it!" over the caption and the next
  // survey needs the first text back.
  if (submitButtonDefaultText.IsNone()) submitButtonDefaultText = caption->Text();
  caption->SetText(submitButtonDefaultText);
  // Destroyed at once, so that the new choices count their sibling indexes from 0, in step with
  // answersText.
  for (const auto& choice : answerList->Children()) DestroyNow(choice);
}

void WhatsNewSurvey::DisableSurvey() {
  for (const auto& choice : answerList->FindAllInChildren<WhatsNewSurveyAnswer>(Inactive::Include))
    choice->DisableButton();
  submitButton->SetInteractable(false);
  submitButton->FindInChildren<Label>(Inactive::Include)->SetText("Got it!");
}

void WhatsNewSurvey::SurveyAnswerSelected(int index) {
  selectedIndex = index;
  // The group allows none, so switching the chosen answer off again locks the button and the stale
  // selectedIndex cannot be sent.
  submitButton->SetInteractable(static_cast<bool>(FindInChildren<ToggleGroup>()->Chosen()));
  // The survey must not turn away under the player's hand.
  ParentController().As<AnnouncementsController>()->StopCarousel();
}

void WhatsNewSurvey::SendUserSurveyChoice() {
  const auto panel = ParentController().As<AnnouncementsController>();
  panel->MarkSurveyAnswered(Id(), static_cast<int16_t>(selectedIndex)).Done(this, [this, survey = Id()] {
    // The panel may have moved on to another survey during the request, and that one must stay
    // open.
    if (survey == Id()) DisableSurvey();
  });
}

}  // namespace pelluna
