#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "world/homes/clicks/CameraSwingInteractiveObject.h"

namespace pelluna {

/// Opens a dialog once the camera has swung in, and hands it the quest that this object shows.
class LoadUIOnTarget : public CameraSwingInteractiveObject, public IQuestView {
 public:
  static void Describe(Type<LoadUIOnTarget>& type);

  void Initialize(const Weak<QuestController>& parent, bool isNew) override;
  Weak<QuestController> GetQuestController() const override { throw NotImplementedError(); }
  void ZoomInReached() override;

 private:
  void OnOpened(Weak<SceneObject> panel);

  String uiComponent;
  Weak<QuestController> quest;
};

}  // namespace pelluna
