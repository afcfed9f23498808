#include "world/social/chat/ChatBubble.h"

#include <algorithm>

#include "client/shell/followers/KeepOffHud.h"
#include "client/shell/followers/UIObjectFollower.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/layout/Layouts.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/players/PlayerInstancesController.h"

namespace pelluna {

PELLUNA_COMPONENT(ChatBubble);

void ChatBubble::Describe(Type<ChatBubble>& type) {
  using Self = ChatBubble;
  type.Field("bubbleLifetime", &Self::bubbleLifetime).Field("transformToFollow", &Self::transformToFollow);
}

void ChatBubble::FinalizeChatMessage() {
  // Placed at the size of its new line, not that of the one before, which the layout would only change before drawing.
  Object()->SetActive(true);
  Layouts::Flush();
  Place();
  if (currentTimerCoroutine) StopRoutine(currentTimerCoroutine);
  currentTimerCoroutine = StartRoutine(Expire());
}

Routine ChatBubble::Expire() {
  co_await Seconds(bubbleLifetime);
  IsBeingDestroyed = true;
  Destroy(Object());
}

void ChatBubble::LateUpdate() {
  if (followed && !transformToFollow && !IsBeingDestroyed) {
    IsBeingDestroyed = true;
    return Destroy(Object());
  }
  Place();
}

void ChatBubble::Place() {
  const Weak<Camera> camera = Camera::Main();
  const Weak<UiRect> parent = Object()->Parent() ? UiRect::Of(Object()->Parent()) : nullptr;
  if (!transformToFollow || !camera || !parent) return;
  followed = true;
  const Vector2 size = parent->Size();
  const Vector3 point = camera->WorldToViewportPoint(transformToFollow->Position());
  if (point.z <= 0) {
    // Behind the camera the head would be seen mirrored through the middle of the view, where the pet is not: its line
    // waits below the screen until the pet comes round in front again.
    Object()->SetLocalPosition({0, -2 * size.y, 0});
    return;
  }
  const Vector2 followed(point.x * size.x - size.x / 2, point.y * size.y - size.y / 2);
  Object()->SetLocalPosition({followed.x, followed.y, 0});
  // A pet off the screen has its line off the screen too.
  KeepClear(*parent, followed);
  AimTail(followed);
}

void ChatBubble::AimTail(Vector2 followed) { KeepOffHud::AimTail(*Object(), followed, tailRest); }

/// A line keeps off the bubbles of those who spoke before, which keep their places, as it keeps off the HUD.
void ChatBubble::KeepClear(const UiRect& parent, Vector2 followed) {
  const Weak<SceneObject> space = parent.Object();
  std::vector<Rect> earlier;
  // A bubble goes first among its siblings when it shows a line, so those after it spoke earlier.
  bool after = false;
  for (const Ref<SceneObject>& sibling : space->ChildList()) {
    if (sibling.Get() == Object().Get()) {
      after = true;
      continue;
    }
    if (!sibling->IsActive()) continue;
    const Weak<ChatBubble> other = sibling->GetComponent<ChatBubble>();
    // So does the bubble over another player's pet, wherever it stands among them, since it draws on a canvas of its
    // own over every line: the line that a child's pet says on asking from it to be friends went under it.
    const Weak<UIObjectFollower> floating = sibling->GetComponent<UIObjectFollower>();
    const Weak<UiRect> rect = sibling->GetComponent<UiRect>();
    if (rect && ((after && other && other->transformToFollow) || (floating && floating->keepOffHud)))
      earlier.push_back(KeepOffHud::AreaIn(*space, *rect));
  }
  // Nor does a line over another pet hide the player's own.
  std::vector<Weak<SceneObject>> inSight;
  if (const auto own = PlayerInstancesController::CurrentPlayerAvatar())
    inSight.push_back(own->avatar ? own->avatar : own->Object());
  KeepOffHud::Move(*Object(), parent, followed, speaker, std::move(earlier), inSight);
}

}  // namespace pelluna
