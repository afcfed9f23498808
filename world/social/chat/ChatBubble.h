#pragma once

#include <optional>

#include "core/math/Rect.h"
#include "core/math/Vector2.h"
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
  /// The character whose line it is: a bubble that must move keeps off what it draws below the point followed.
  Weak<SceneObject> speaker;
  bool IsBeingDestroyed = false;

 private:
  void Place();
  void KeepClear(const UiRect& parent, Vector2 followed);
  void AimTail(Vector2 followed);
  Routine Expire();

  RoutineHandle currentTimerCoroutine;
  /// It has stood over what it follows, so that one gone since, as the pet of a player who left, takes the line along.
  bool followed = false;
  /// Where the template puts the tail, under the middle of the bubble.
  std::optional<Vector2> tailRest;
};

}  // namespace pelluna
