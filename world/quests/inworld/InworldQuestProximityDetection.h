#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "core/async/Promise.h"
#include "world/homes/clicks/CameraSwingInteractiveObject.h"

namespace pelluna {

class InworldQuestController;
struct InworldSettings;

/// An object of an in-world quest that opens the quest's window when the pet has walked up to it and the camera has
/// swung in. The window learns the quest as its store and as its quest.
class InworldQuestProximityDetection : public CameraSwingInteractiveObject, public IQuestView {
 public:
  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  Weak<QuestController> GetQuestController() const override;
  void ZoomInReached() override;
  void OnExit() override;

  const Weak<SceneObject>& OpenWindow() const { return ui; }

 protected:
  Weak<InworldQuestController> questController;
  Ref<InworldSettings> questSettings;

 private:
  void OnOpened(Weak<SceneObject> dialog);

  Weak<SceneObject> ui;
};

/// A contest's place: it also puts the leading entries, those of ordinals 1 to 3, on its stands.
class ContestProximityDetection : public InworldQuestProximityDetection {
 public:
  static void Describe(Type<ContestProximityDetection>& type);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;

 private:
  Promise<> ShowLeaders();

  List<Weak<SceneObject>> awardPlaceholder = List<Weak<SceneObject>>::Create();
};

}  // namespace pelluna
