#pragma once

#include "engine/scene/Routine.h"
#include "world/social/chat/ChatBubbleBase.h"

namespace pelluna {

class UiRect;

/// A line of chat over a character's head, which goes a few seconds after its last line.
class ChatBubble : public ChatBubbleBase {
 public:
  static void Describe(Type<ChatBubble>& type);

  void FinalizeChatMessage() override;
  void LateUpdate() override;

  float bubbleLifetime = 3;
  Weak<SceneObject> transformToFollow;
  bool IsBeingDestroyed = false;

 private:
  void Place();
  void KeepClear(const UiRect& parent);
  Routine Expire();

  RoutineHandle currentTimerCoroutine;
};

}  // namespace pelluna
