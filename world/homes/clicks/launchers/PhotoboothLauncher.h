#pragma once

#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/nodes/IQuestView.h"
#include "core/diagnostics/Error.h"

namespace pelluna {

/// Opens its panel when the CameraSwingInteractiveObject beside it has swung in.
class PhotoboothLauncher : public LoadControl, public IQuestView {
 public:
  void Initialize(const Weak<QuestController>& parent, bool isNew) override;
  Weak<QuestController> GetQuestController() const override { throw NotImplementedError(); }

 private:
  void LaunchUI(bool zoomedIn);
  void OnOpened(Weak<SceneObject> panel);
  void UIClosed(Weak<SceneObject> panel);

  Weak<QuestController> quest;
};

}  // namespace pelluna
