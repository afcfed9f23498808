/*
 * Takes one picture of the screen as the panel is created and offers it for saving. The capture
 * waits for the end of a frame, so the snapshot is null until then and OnSave does nothing with it
 * before that. The save button starts disabled, and the name check is what enables it.
 */
#include "world/pets/pictures/PictureUISave.h"

#include "client/shell/dialogs/SystemMessageManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Image.h"

namespace pelluna {

PELLUNA_COMPONENT(PictureUISave);

void PictureUISave::Describe(Type<PictureUISave>& type) {
  type.Field("saveBtn", &Self::saveBtn).Field("screenSot", &Self::screenSot).Field("fileName", &Self::fileName);
  type.Operation("OnValidateGileName", &Self::OnValidateGileName).Operation("OnSave", &Self::OnSave);
}

void PictureUISave::OnCreate() {
  if (saveBtn) saveBtn->SetInteractable(false);
  StartRoutine(Capture());
}

Routine PictureUISave::Capture() {
  // What the interface camera draws is left out of the picture.
  const auto interfaceCamera = SceneObject::FindWithTag("UICamera");
  const auto camera = interfaceCamera ? interfaceCamera->GetComponent<Camera>() : nullptr;
  // Must come before the wait: the frame that ends there is the one copied. The camera comes back
  // on only after the copy is taken.
  if (camera) camera->SetEnabled(false);
  co_await FrameEnd();
  snapShot = New<Texture>(Graphics::CaptureScreen(), TextureOptions{.mipmaps = false});
  if (screenSot) screenSot->SetSprite(New<Sprite>(snapShot));
  if (camera) camera->SetEnabled(true);
}

// With kShortestName at 4, "Rex" leaves the button as it was and "Rexy" enables it.
void PictureUISave::OnValidateGileName(String name) {
  // Once enabled it stays so.
  if (saveBtn && name.Length() >= kShortestName) saveBtn->SetInteractable(true);
}

void PictureUISave::OnSave() {
  // The panel goes whatever becomes of the picture; a failure is told, and then passed on.
  Destroy(Object());
  if (snapShot) {
    SaveToDevice(fileName ? fileName->Text() : String(), snapShot, {this, &Self::ShowFeedback},
                 {this, &Self::ShowFeedback});
  }
}

void PictureUISave::ShowFeedback(String title, String msg) {
  SystemMessageManager::DoSystemMessage(title, msg, "Okay");
}

}  // namespace pelluna
