#include "world/social/chat/ChatBubble.h"

#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"

namespace pelluna {

PELLUNA_COMPONENT(ChatBubble);

void ChatBubble::Describe(Type<ChatBubble>& type) {
  using Self = ChatBubble;
  type.Field("bubbleLifetime", &Self::bubbleLifetime).Field("transformToFollow", &Self::transformToFollow);
}

void ChatBubble::FinalizeChatMessage() {
  Place();
  Object()->SetActive(true);
  if (currentTimerCoroutine) StopRoutine(currentTimerCoroutine);
  currentTimerCoroutine = StartRoutine(Expire());
}

Routine ChatBubble::Expire() {
  co_await Seconds(bubbleLifetime);
  IsBeingDestroyed = true;
  Destroy(Object());
}

void ChatBubble::LateUpdate() { Place(); }

void ChatBubble::Place() {
  const Weak<Camera> camera = Camera::Main();
  const Weak<UiRect> parent = Object()->Parent() ? UiRect::Of(Object()->Parent()) : nullptr;
  if (!transformToFollow || !camera || !parent) return;
  const Vector2 size = parent->Size();
  const Vector3 point = camera->WorldToViewportPoint(transformToFollow->Position());
  Object()->SetLocalPosition({point.x * size.x - size.x / 2, point.y * size.y - size.y / 2, 0});
}

}  // namespace pelluna
