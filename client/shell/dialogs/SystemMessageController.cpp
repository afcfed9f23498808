/*
 * Fills a message dialog with texts and skin sprites, and passes its button presses up the scene
 * tree by name. SetSystemMessageData skips the parts that a template leaves unassigned, so dialogs
 * with one button and with two can share it.
 */
#include "client/shell/dialogs/SystemMessageController.h"

#include "client/shell/dialogs/SystemMessageObject.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna {
namespace {

// The skin's name serves as both folder and file prefix: "SystemMessageDefault" with index 2 loads
// "UI/Skins/SystemMessage/SystemMessageDefault/SystemMessageDefault_2".
Ref<Sprite> SkinSprite(const String& skinName, int index) {
  return Resources::Load<Sprite>(fmt::format("UI/Skins/SystemMessage/{0}/{0}_{1}", skinName, index));
}

void ShowText(const Weak<SceneObject>& holder, const String& text) {
  if (const Weak<Label> label = holder ? holder->FindInChildren<Label>() : nullptr) label->SetText(text);
}

}  // namespace

PELLUNA_COMPONENT(SystemMessageController);

void SystemMessageController::Describe(Type<SystemMessageController>& type) {
  using Self = SystemMessageController;
  type.Field("titleText", &Self::titleText).Field("contentText", &Self::contentText).Field("BGPanel", &Self::BGPanel);
  type.Field("OKButton", &Self::OKButton).Field("CancelButton", &Self::CancelButton);
  type.Operation("SetSystemMessageData", &Self::SetSystemMessageData);
  type.Operation("OnOKClicked", &Self::OnOKClicked).Operation("OnCancelClicked", &Self::OnCancelClicked);
}

// The answer must match the name of an operation that SystemMessageManager registers, since the
// two are tied by that string alone.
void SystemMessageController::Report(std::string_view answer) {
  // A dialog that is switched off has been answered.
  if (Object()->IsActive()) Object()->SendUp(answer);
}

void SystemMessageController::SetSystemMessageData(const Ref<SystemMessageObject>& message) {
  const Weak<Image> background = BGPanel ? BGPanel->GetComponent<Image>() : nullptr;
  // Index 0 is the background. A skin without one leaves the template's own sprite in place.
  if (const Ref<Sprite> bgSkin = SkinSprite(message->skinName, 0); bgSkin && background) background->SetSprite(bgSkin);

  ShowText(titleText, message->titleText);
  // An empty title hides its object; the content's object stays active even when its text is
  // empty.
  if (titleText) titleText->SetActive(!message->titleText.IsEmpty());
  ShowText(contentText, message->contentText);
  if (OKButton) {
    ShowText(OKButton->Object(), message->buttonText);
    if (const auto face = OKButton->GetComponent<Image>())
      face->SetSprite(SkinSprite(message->skinName, message->buttonType));
  }
  // In a dialog without this button, the cancel text, which is "Cancel" by default, goes unused.
  if (CancelButton) ShowText(CancelButton->Object(), message->cancelButtonText);
}

}  // namespace pelluna
