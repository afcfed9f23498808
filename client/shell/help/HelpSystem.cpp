/*
 * Answers a player's question from web content found by keywords, and opens a feedback form when
 * nothing is found or the answer is not enough. Start lists the frequent questions, or goes
 * straight to an answer when SetTextFromSpeech has left a question. Lookups go through Search,
 * whose counter lets only the latest one reach the screen. The pages share two fields: status,
 * which picks the wording of the feedback sent, and currentQuestion, whose null makes OnNeedMore
 * treat the question as a free one.
 */
#include "client/shell/help/HelpSystem.h"

#include "client/account/forms/UserFeedbackController.h"
#include "client/services/reference/HelpServices.h"
#include "client/services/reference/SpeechServices.h"
#include "client/session/AnalyticsUtility.h"
#include "client/session/SessionManager.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/help/SpeechViewer.h"
#include "core/diagnostics/Failure.h"
#include "core/text/Text.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/messages/commands/content/PlxWebContent.h"

namespace pelluna {
namespace {

void Count(const String& action) { AnalyticsUtility::OnClick(action, "HelpSystem"); }

}  // namespace

PELLUNA_COMPONENT(HelpSystem);

void HelpSystem::Describe(Type<HelpSystem>& type) {
  using Self = HelpSystem;
  type.Field("freeFormQuestion", &Self::freeFormQuestion).Field("faqPanel", &Self::faqPanel);
  type.Field("faqContent", &Self::faqContent).Field("answerPanel", &Self::answerPanel);
  type.Field("questionText", &Self::questionText).Field("answerText", &Self::answerText);
  type.Field("answerHelped", &Self::answerHelped).Field("check", &Self::check);
  type.Field("needMoreButton", &Self::needMoreButton).Field("feedbackPanel", &Self::feedbackPanel);
  type.Field("finalQuestionText", &Self::finalQuestionText).Field("panelFeedbackText", &Self::panelFeedbackText);
  type.Field("needMoreText", &Self::needMoreText).Field("sendQuestion", &Self::sendQuestion);
  type.Field("tutorialsPanel", &Self::tutorialsPanel).Field("reportButton", &Self::reportButton);
  type.Field("playText", &Self::playText);
  type.Operation("OnRestoreFaqs", &Self::OnRestoreFaqs).Operation("OnAsk", &Self::OnAsk);
  type.Operation("OnDictate", &Self::OnDictate).Operation("OnTutorials", &Self::OnTutorials);
  type.Operation("OnAnswerHelpedClicked", &Self::OnAnswerHelpedClicked).Operation("OnNeedMore", &Self::OnNeedMore);
  type.Operation("OnReportIssue", &Self::OnReportIssue).Operation("OnNeedMoreChanged", &Self::OnNeedMoreChanged);
  type.Operation("SendUserFeedback", &Self::SendUserFeedback);
}

List<String> HelpSystem::Keywords(const String& question) {
  return Text::SplitAny(Text::ToLower(question), " ,;.?!-", Text::EmptyParts::Drop);
}

// The status set here is what makes Start choose AnswerOneQuestion over the list of frequent
// questions. The remainder is cut by the length of what Left returned, so an empty text stays
// empty and no byte is lost or doubled.
void HelpSystem::SetTextFromSpeech(const String& text) {
  const std::string initial = Text::Left(text, 1);
  freeFormQuestion->SetText(Text::ToUpper(initial) + text.Str().substr(initial.size()));
  status = Status::SpeechToTextPage;
}

void HelpSystem::Start() {
  // The labels still hold the template's texts here. They must be read before a search or an
  // answer overwrites them, because RestoreDefaults and OnNeedMore put them back later.
  defaultQuestion = questionText->Text();
  defaultAnswer = answerText->Text();
  defaultPlaceholder = needMoreText->Placeholder()->Text();
  services = New<HelpServices>();
  questionTemplate = Resources::Load<Template>("UI/Controls/Question");
  // Both branches search at once, so the services and the question template have to be ready by
  // now.
  if (status == Status::None) {
    OnRestoreFaqs();
  } else {
    AnswerOneQuestion();
  }
}

// Takes a number before it waits and compares it after. If search 1 is still waiting when search 2
// starts, the counter stands at 2, so the answer to 1 is rejected and the caller's steps after its
// co_await do not run. The keywords are passed by value because the coroutine may outlive the
// caller's list.
Promise<HelpSystem::Contents> HelpSystem::Search(List<String> keywords, bool faqs) {
  const int search = ++searches;
  const Contents contents = co_await services->GetWebContent(keywords, faqs);
  if (search != searches) throw Rejected();
  co_return contents;
}

void HelpSystem::OnRestoreFaqs() {
  status = Status::FAQPage;
  RestoreDefaults();
  // Cleared before the search, since AddQuestions only appends and skips what is already listed.
  ClearObjectCollection();
  Search(nullptr, true).Done(this, &HelpSystem::AddQuestions);
}

void HelpSystem::OnAsk() {
  Count("OnAsk");
  // An empty field does nothing on the list of frequent questions and leads back to it from a
  // filtered list. From any other page it still searches, with no keywords.
  if (freeFormQuestion->Text().IsEmpty()) {
    if (status == Status::FAQPage) return;
    if (status == Status::FilteredQuestionsPage) return OnRestoreFaqs();
  }
  ListMatches();
}

Promise<> HelpSystem::ListMatches() {
  ClearObjectCollection();
  status = Status::FilteredQuestionsPage;
  const Contents matches = co_await Search(Keywords(freeFormQuestion->Text()), false);
  if (matches.IsEmpty()) {
    // Must be null before OnNeedMore, or the form would speak of the answer read last instead of
    // the question just typed.
    currentQuestion = nullptr;
    OnNeedMore();
  } else {
    AddQuestions(matches);
    // Takes away a feedback form or an old answer that may still be open from before the search.
    RestoreDefaults();
  }
}

// Takes the first match as the answer and lists nothing. The question panel is hidden while the
// search runs and comes back only when there is no match.
Promise<> HelpSystem::AnswerOneQuestion() {
  AnalyticsUtility::OnClick(Object()->Name(), "SpeechToText");
  faqPanel->SetActive(false);
  const Contents matches = co_await Search(Keywords(freeFormQuestion->Text()), false);
  if (matches.IsEmpty()) {
    currentQuestion = nullptr;
    faqPanel->SetActive(true);
    OnNeedMore();
    // Has to follow OnNeedMore, which sets a status of its own. With this one ComposeComment sends
    // the form's title, the typed question and the details.
    status = Status::FeedbackPageFAQ;
  } else {
    OnAnswerFAQ(matches[0]);
    status = Status::SpeechToTextAnswered;
  }
}

void HelpSystem::AddQuestions(const Contents& contents) {
  for (const Ref<PlxWebContent>& content : contents) {
    // Content that comes twice, or is already listed, gets one entry, as the oid is the key.
    if (HaveObject(content->oid)) continue;
    const Weak<SceneObject> item = Instantiate(questionTemplate, faqContent);
    item->FindInChildren<Label>(Inactive::Include)->SetText(content->question);
    const auto toggle = item->GetComponent<Toggle>();
    toggle->SetGroup(faqContent->GetComponent<ToggleGroup>());
    toggle->onChanged.Add(this, [this, content](bool on) {
      // Picking another question in the group also turns the former toggle off, and that change
      // must not open an answer.
      if (on) OnAnswerFAQ(content);
    });
    AddObject(content->oid, item);
  }
}

void HelpSystem::RestoreDefaults() {
  questionText->SetText(defaultQuestion);
  answerText->SetText(defaultAnswer);
  check->SetActive(false);
  needMoreButton->Object()->SetActive(false);
  answerHelped->Object()->SetActive(false);
  reportButton->Object()->SetActive(true);
  faqPanel->SetActive(true);
  answerPanel->SetActive(true);
  feedbackPanel->SetActive(false);
  tutorialsPanel->SetActive(false);
}

void HelpSystem::OnAnswerFAQ(const Ref<PlxWebContent>& content) {
  Count("OnAnswerFAQ");
  currentQuestion = content;
  questionText->SetText(content->question);
  answerText->SetText(content->answer);
  ReadAloud(content->answer, content->oid);
  check->SetActive(false);
  answerHelped->Object()->SetActive(true);
  // OnAnswerHelpedClicked disables the button after one click, so each new answer has to enable it
  // again and hide the check mark of the one before.
  answerHelped->SetInteractable(true);
  needMoreButton->Object()->SetActive(true);
  answerPanel->SetActive(true);
  feedbackPanel->SetActive(false);
  reportButton->Object()->SetActive(false);
}

void HelpSystem::OnAnswerHelpedClicked() {
  Count("AnswerHelped");
  check->SetActive(true);
  answerHelped->SetInteractable(false);
}

// A current question means its answer was shown and did not suffice, so the form asks what was
// unclear. Without one the form offers to send the player's own question.
void HelpSystem::OnNeedMore() {
  Count("NeedMore");
  if (currentQuestion) {
    ShowFeedbackPage(Status::FeedbackPageFAQ, "Your Question:",
                     "Please specify below what was not understood, so we could improve our Help:", defaultPlaceholder);
  } else {
    ShowFeedbackPage(Status::FeedbackPageFreeQuestion, "Your Question: ",
                     "We couldn't find an answer to your question. You can edit your question and send it to us.",
                     "Edit your question here or send it as it is.");
  }
}

void HelpSystem::OnReportIssue() {
  Count("OnReportIssue");
  faqPanel->SetActive(false);
  // Forgets the answer shown before, so a later OnNeedMore does not take the form for a question
  // about it.
  currentQuestion = nullptr;
  ShowFeedbackPage(Status::ReportIssue, "Your Issue: ", "Please describe your issue and send it to us.",
                   "Describe your issue here.");
}

// Shared by the three feedback forms. The input is emptied each time, so text typed for one form
// does not carry over to the next.
void HelpSystem::ShowFeedbackPage(Status page, const String& title, const String& prompt, const String& placeholder) {
  status = page;
  answerPanel->SetActive(false);
  feedbackPanel->SetActive(true);
  finalQuestionText->SetText(title);
  panelFeedbackText->SetText(prompt);
  needMoreText->SetText("");
  needMoreText->Placeholder()->SetText(placeholder);
  ReadAloud(prompt);
}

void HelpSystem::OnTutorials() {
  Count("OnTutorials");
  tutorialsPanel->SetActive(true);
  status = Status::TutorialsPage;
}

void HelpSystem::OnDictate() {
  speechVisualizer = LoadControl::Instantiate("UI/Controls/Help/SpeechViewer", false);
  if (const auto viewer = speechVisualizer ? speechVisualizer->FindInChildren<SpeechViewer>() : nullptr)
    viewer->OnSpeechSuccess.Add(this, &HelpSystem::OnSpeechText);
  ISpeaksAnswers::SilenceAll();
}

void HelpSystem::OnSpeechText(const String& text) {
  if (speechVisualizer) {
    // The viewer may raise its event twice, first for the time-out and then for a late answer.
    // Letting go of it before the dialog is destroyed keeps a second outcome from asking again.
    if (const auto viewer = speechVisualizer->FindInChildren<SpeechViewer>())
      viewer->OnSpeechSuccess.Remove(this, &HelpSystem::OnSpeechText);
    Destroy(speechVisualizer);
  }
  speechVisualizer = nullptr;
  // An empty text is the viewer's time-out: the dialog closes and the field keeps what it had.
  if (text.IsEmpty()) return;
  const std::string_view given = text.View();
  // A recording that failed reports itself in the text: it is not the player's question, so it is neither put in the
  // field nor asked, only said, as the voice button says it.
  if (given.starts_with(SpeechViewer::kError)) {
    // "error No microphones are available for this app!" is spoken without its first word and the
    // space after it.
    ReadAloud(String(given.substr(SpeechViewer::kError.size())));
    return;
  }
  const std::string initial = Text::Left(given, 1);
  freeFormQuestion->SetText(Text::ToUpper(initial) + std::string(given.substr(initial.size())));
  OnAsk();
}

void HelpSystem::OnNeedMoreChanged(const String& text) { sendQuestion->SetInteractable(!text.IsEmpty()); }

void HelpSystem::SendUserFeedback() {
  Count("SendUserFeedback");
  // The enum's number travels as the rating: a reported issue is sent as -10.
  UserFeedbackController::Send(this, static_cast<int16_t>(status), ComposeComment());
}

// The page decides the layout. An issue carries system information, a free question the typed
// text, and a page without a case of its own puts its status name in front, as when the tutorials
// were opened over the form.
String HelpSystem::ComposeComment() const {
  const String typed = freeFormQuestion->Text();
  const String comment = needMoreText->Text();
  const std::string details = fmt::format("{}{} Details: {}", finalQuestionText->Text(),
                                          currentQuestion ? currentQuestion->question : typed, comment);
  switch (status) {
    case Status::ReportIssue:
      return fmt::format("Issue Reported: {}\n\nDetails: {}", comment, AnalyticsUtility::RetreiveSystemInformation());
    case Status::FeedbackPageFAQ: return details;
    case Status::FeedbackPageFreeQuestion: return fmt::format("Free Question: {} Details: {}", typed, comment);
    default: return fmt::format("*Question[{}]: {} {}", EnumName(status), typed, details);
  }
}

// Does nothing unless the session has speech enabled. The text and id are taken by value, as the
// coroutine goes on after the caller's have gone.
Promise<> HelpSystem::ReadAloud(String text, PlxOID id) {
  if (!GetSession()->SttEnabled()) co_return;
  const Bytes speech = co_await New<SpeechServices>()->GetSpeech(text, id);
  // The screen may have been closed or disabled while the speech was on its way, and must then
  // stay silent.
  if (!IsActiveAndEnabled()) co_return;
  const auto play = [this](Ref<AudioClip> clip) {
    if (!clip) return;
    playText->SetClip(clip);
    playText->Play();
  };
  StartRoutine(DownloadManager::GetClipFromBytes(speech, {this, play}));
}

}  // namespace pelluna
