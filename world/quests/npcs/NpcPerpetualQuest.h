#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "core/async/Promise.h"
#include "engine/scene/Component.h"

namespace pelluna {

class CameraSwingInteractiveObject;

/// A game at a character, which can be played again and again. Its element holds the game's own view, which a visit
/// to the character opens.
class NpcPerpetualQuest : public Component, public IQuestView {
 public:
  static void Describe(Type<NpcPerpetualQuest>& type);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  /// Not supported.
  Weak<QuestController> GetQuestController() const override;
  void OnClick();

 private:
  Promise<> BindGame();

  Weak<QuestController> controller;
  Weak<CameraSwingInteractiveObject> interactiveObject;
};

}  // namespace pelluna
