#pragma once

#include "client/shell/dialogs/OkCancelUIScript.h"

namespace pelluna {

class PictureViewController;

/// The buttons of picture mode: a step each way, zoom, the picture itself, and for testers free flight.
class PictureViewModeUIController : public OkCancelUIScript {
 public:
  using Self = PictureViewModeUIController;
  static void Describe(Type<PictureViewModeUIController>& type);

  void Init(const Weak<PictureViewController>& pictureViewController, bool isQA);
  void OnLeft();
  void OnRight();
  void OnUp();
  void OnDown();
  void OnZoomIn();
  void OnZoomOut();
  void OnTakePicture();
  void OnCancel() override;
  void OnQAToggle(bool on);

 private:
  Weak<SceneObject> userControls;
  Weak<SceneObject> qaModeToggle;
  Weak<PictureViewController> cameraController;
};

}  // namespace pelluna
