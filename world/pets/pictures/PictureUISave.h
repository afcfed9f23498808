#pragma once

#include "client/shell/pictures/SavePictureBase.h"
#include "engine/scene/Routine.h"

namespace pelluna {

class Button;
class Image;
class InputField;
class Texture;

/// Picture mode's save panel: it captures the world without the interface, shows it, and saves it under a name of
/// more than three letters.
class PictureUISave : public SavePictureBase {
 public:
  using Self = PictureUISave;
  static constexpr int kShortestName = 4;

  static void Describe(Type<PictureUISave>& type);

  void OnValidateGileName(String name);
  void OnSave();
  void ShowFeedback(String title, String msg);
  const Ref<Texture>& SnapShot() const { return snapShot; }

  void OnCreate() override;

 private:
  Routine Capture();

  Weak<Button> saveBtn;
  Weak<Image> screenSot;
  Weak<InputField> fileName;
  Ref<Texture> snapShot;
};

}  // namespace pelluna
