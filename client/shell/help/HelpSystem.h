#pragma once

#include "client/shell/nodes/NodeController.h"
#include "core/async/Promise.h"
#include "core/text/Enum.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class AudioSource;
class Button;
class HelpServices;
class InputField;
class Label;
class Template;
struct PlxWebContent;

/// The help screen: frequent questions, a search for the player's own, and a way to write to us. The answer and the
/// feedback page take turns beside the list of questions.
class HelpSystem : public NodeController {
 public:
  /// The page on screen. It is also sent as the rating of feedback.
  PELLUNA_ENUM(Status, None = 0, FeedbackPageFreeQuestion = -1, FeedbackPageFreeQuestionFromAlternativeAnswer = -2,
               FeedbackPageFAQ = -3, FAQPage = -4, AnswerPageFreeQuestion = -5, FilteredQuestionsPage = -6,
               TutorialsPage = -7, SpeechToTextPage = -8, SpeechToTextAnswered = -9, ReportIssue = -10);

  static void Describe(Type<HelpSystem>& type);
  static List<String> Keywords(const String& question);

  /// Call it before the screen starts, which then answers the question at once.
  void SetTextFromSpeech(const String& text);

  void OnRestoreFaqs();
  void OnAsk();
  void OnDictate();
  void OnTutorials();
  void OnAnswerHelpedClicked();
  void OnNeedMore();
  void OnReportIssue();
  void OnNeedMoreChanged(const String& text);
  void SendUserFeedback();

  void Start() override;

 private:
  using Contents = List<Ref<PlxWebContent>>;

  /// Rejected when the player has asked for something else meanwhile.
  Promise<Contents> Search(List<String> keywords, bool faqs);
  Promise<> ListMatches();
  Promise<> AnswerOneQuestion();
  void AddQuestions(const Contents& contents);
  void OnAnswerFAQ(const Ref<PlxWebContent>& content);
  void RestoreDefaults();
  void ShowFeedbackPage(Status page, const String& title, const String& prompt, const String& placeholder);
  String ComposeComment() const;
  Promise<> ReadAloud(String text, PlxOID id = {});
  void OnSpeechText(const String& text);

  Weak<InputField> freeFormQuestion;
  Weak<SceneObject> faqPanel;
  Weak<SceneObject> faqContent;
  Weak<SceneObject> answerPanel;
  Weak<Label> questionText;
  Weak<Label> answerText;
  Weak<Button> answerHelped;
  Weak<SceneObject> check;
  Weak<Button> needMoreButton;
  Weak<SceneObject> feedbackPanel;
  /// The feedback page's title.
  Weak<Label> finalQuestionText;
  Weak<Label> panelFeedbackText;
  Weak<InputField> needMoreText;
  Weak<Button> sendQuestion;
  Weak<SceneObject> tutorialsPanel;
  Weak<Button> reportButton;
  Weak<AudioSource> playText;
  /// The dictation dialog while it is open.
  Weak<SceneObject> speechVisualizer;

  Ref<HelpServices> services;
  Status status = Status::None;
  Ref<PlxWebContent> currentQuestion;
  Ref<Template> questionTemplate;
  String defaultQuestion;
  String defaultAnswer;
  String defaultPlaceholder;
  int searches = 0;
};

}  // namespace pelluna
