#pragma once

#include "client/shell/followers/SpriteObjectFollower.h"
#include "client/shell/nodes/IQuestView.h"

namespace pelluna {

class PetRequestQuestController;
class SpriteRenderer;

/// What a baby asks for, in a bubble over its head in the home.
class BabyBubble : public SpriteObjectFollower, public IQuestView {
 public:
  static void Describe(Type<BabyBubble>& type);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  /// Not supported.
  Weak<QuestController> GetQuestController() const override;

 private:
  Weak<SpriteRenderer> requestImage;
  Weak<SceneObject> growthPanel;
  Weak<SceneObject> babyRequestPanel;
  Weak<PetRequestQuestController> petRequestQuestController;
};

}  // namespace pelluna
