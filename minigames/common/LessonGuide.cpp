/*
 * Pairs the looping finger with an explaining panel, so that one call starts both and one stops
 * both. The finger keeps its own timing; this class only passes it the shifted points and asks
 * whether it glides.
 */
#include "minigames/common/LessonGuide.h"

#include "engine/ui/graphics/Label.h"
#include "minigames/common/GuideFinger.h"

namespace pelluna {

PELLUNA_COMPONENT(LessonGuide);

void LessonGuide::Describe(Type<LessonGuide>& type) {
  using Self = LessonGuide;
  type.Field("guideFinger", &Self::guideFinger).Field("message", &Self::message).Field("panel", &Self::panel);
  type.Field("panelUp", &Self::panelUp).Field("panelDown", &Self::panelDown).Field("lift", &Self::lift);
  type.Required("guideFinger", "message", "panel");
}

void LessonGuide::ShowLesson(const std::vector<Vector3>& points, const String& text, bool up) {
  std::vector<Vector3> lifted;
  for (const Vector3 point : points) lifted.push_back(point + lift);
  guideFinger->Show(std::move(lifted));
  panel->SetActive(true);
  panel->SetPosition(up ? panelUp : panelDown);
  message->SetText(text);
}

// Turns false again whenever the finger rests, so it does not stay true for the whole lesson.
bool LessonGuide::HasStarted() const { return guideFinger->IsMoving(); }

void LessonGuide::StopLesson() {
  panel->SetActive(false);
  guideFinger->Stop();
  CancelAllCalls();
}

}  // namespace pelluna
