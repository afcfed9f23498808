/*
 * Fills a fixed set of pop-up buttons from a list of models and shows them. PopUpWindow hands each
 * model to the button at the same index, and PopUpButton keeps the action that Click runs.
 */
#include "minigames/solitaire/view/NewGameList.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna::Solitaire {

PELLUNA_COMPONENT(PopUpButton);
PELLUNA_COMPONENT(PopUpWindow);

void PopUpButton::Describe(Type<PopUpButton>& type) {
  type.Field("colorSelected", &PopUpButton::colorSelected).Operation("Press", &PopUpButton::Click);
}

void PopUpButton::SetUp(const std::string& title, bool interactable, std::function<void()> onClick) {
  // Inactive children are searched too, because show() switches the buttons off before it sets
  // them up.
  if (const auto label = Object()->FindInChildren<Label>(Inactive::Include)) {
    label->SetText(String(title));
    label->SetColor(interactable ? colorSelected : Color(0.5f, 0.5f, 0.5f, 1));
  }
  if (const auto button = Object()->GetComponent<Button>()) button->SetInteractable(interactable);
  action = std::move(onClick);
}

void PopUpButton::Click() {
  if (action) action();
}

void PopUpWindow::Describe(Type<PopUpWindow>& type) { type.Field("popUpButtons", &PopUpWindow::popUpButtons); }

void PopUpWindow::show(const std::vector<ButtonModel>& models) {
  // Hiding first clears an earlier, longer list: with three models and five buttons, the last two
  // stay off. Models beyond the last button are not shown.
  hide();
  for (size_t index = 0; index < models.size() && index < popUpButtons.size(); ++index) {
    const auto& button = popUpButtons[index];
    if (!button) continue;
    const ButtonModel& model = models[index];
    // A model without an action gives a grey button that cannot be pressed, with hide() stored as
    // its action.
    button->SetUp(model.getTitle(), static_cast<bool>(model.getAction()),
                  model.getAction() ? model.getAction() : std::function<void()>([this] { hide(); }));
    button->SetActive(true);
  }
  Object()->SetActive(true);
}

void PopUpWindow::hide() {
  Object()->SetActive(false);
  for (const auto& button : popUpButtons)
    if (button) button->SetActive(false);
}

bool PopUpWindow::isOpened() const {
  // The first button stands for the whole list, so a list shown without models counts as closed.
  return !popUpButtons.empty() && popUpButtons.front() && popUpButtons.front()->Object()->IsActiveSelf();
}

}  // namespace pelluna::Solitaire
