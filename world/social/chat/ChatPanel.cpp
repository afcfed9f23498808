/*
 * Turns a map of categories into a row of buttons, choosing the template by panel type and handing
 * each category to whichever button script the template carries. The list of buttons doubles as
 * the record of whether the row is built: RenderData creates it and DisableChatPanel sets it back
 * to none.
 */
#include "world/social/chat/ChatPanel.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Label.h"
#include "world/social/chat/ChatLongPressScript.h"
#include "world/social/chat/SubChatButton.h"

namespace pelluna {

PELLUNA_COMPONENT(ChatPanel);

void ChatPanel::Describe(Type<ChatPanel>& type) {
  type.Field("panelType", &ChatPanel::panelType).Field("subPanel", &ChatPanel::subPanel);
}

void ChatPanel::OpenPanel(const OrderedMap<String, Ref<Category>>& categories) {
  // A row that is already built stays as it is, even if other categories are passed;
  // DisableChatPanel must come first for them to show.
  if (buttonList.IsNone()) RenderData(categories);
}

void ChatPanel::RenderData(const OrderedMap<String, Ref<Category>>& categories) {
  const char* path = panelType == "main"   ? "UI/Controls/MainChatButton"
                     : panelType == "dock" ? "UI/Controls/DockChatButton"
                                           : "UI/Controls/SubChatButton";
  const Ref<Template> button = Resources::Load<Template>(path);
  buttonList = List<Weak<SceneObject>>::Create();
  for (const auto& [id, category] : categories) {
    const Weak<SceneObject> made = Instantiate(button, Object());
    if (const auto label = made->FindInChildren<Label>(Inactive::Include)) label->SetText(category->displayName);
    made->SetName(id);
    made->SetActive(true);
    buttonList.Add(made);
    if (const auto press = made->GetComponent<ChatLongPressScript>()) {
      // A sub-panel set on the button itself wins over the one of the row.
      if (!press->subPanel) press->subPanel = subPanel;
      press->SetCategory(category);
    }
    if (const auto sub = made->GetComponent<SubChatButton>()) sub->category = category;
  }
}

void ChatPanel::DisableChatPanel() {
  if (buttonList.IsNone()) return;
  for (const Weak<SceneObject>& button : buttonList) {
    if (button) Destroy(button);
  }
  buttonList = nullptr;
}

}  // namespace pelluna
