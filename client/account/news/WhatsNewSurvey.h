#pragma once

#include "core/collections/List.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class Button;

/// The choices of a survey, whose announcement is this controller's id.
class WhatsNewSurvey : public BaseController {
 public:
  static void Describe(Type<WhatsNewSurvey>& type);

  void Init(const List<String>& answersText, bool isAnsweredThisSession, int16_t lastTnswer);
  void CleanSurvey();
  void DisableSurvey();
  void SurveyAnswerSelected(int index);
  void SendUserSurveyChoice();

 private:
  Weak<SceneObject> answerList;
  Weak<Button> submitButton;
  int selectedIndex = 0;
  String submitButtonDefaultText;
};

}  // namespace pelluna
