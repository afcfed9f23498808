#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class Animator;
class Label;
class MessageServices;
struct PlayerGameMessage;

/// The HUD's count of waiting inbox entries, with a gift box that plays now and then while an award waits.
class MessageIndicator : public BaseController {
 public:
  static void Describe(Type<MessageIndicator>& type);

  void UpdateMessageQuantityDisplay();
  void OnMessageAdded(Ref<PlayerGameMessage>) { UpdateMessageQuantityDisplay(); }
  void OnMessageRemoved(Ref<PlayerGameMessage>) { UpdateMessageQuantityDisplay(); }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Weak<SceneObject> messageQuantityDisplay;
  Weak<Label> messageQuantityText;
  Weak<SceneObject> messageGiftBox;
  Ref<MessageServices> messageServices;
  float timeToPlayGiftAnimation = 6;
  float timeElapsedWaitingToPlayGiftAnimation = 0;
  bool isGiftMessageAvaiable = false;
};

}  // namespace pelluna
