/*
 * Registers the click handler by name; a click sends the entry's video upwards.
 */
#include "client/shell/help/TutorialButton.h"

namespace pelluna {

PELLUNA_COMPONENT(TutorialButton);

void TutorialButton::Describe(Type<TutorialButton>& type) {
  type.Operation("OnButtonClicked", &TutorialButton::OnButtonClicked);
}

}  // namespace pelluna
