#include "world/social/chat/ChatBubble.h"

#include <algorithm>
#include <cmath>

#include "client/shell/followers/KeepOffHud.h"
#include "core/math/Math.h"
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

void ChatBubble::LateUpdate() { Place(); }

void ChatBubble::Place() {
  const Weak<Camera> camera = Camera::Main();
  const Weak<UiRect> parent = Object()->Parent() ? UiRect::Of(Object()->Parent()) : nullptr;
  if (!transformToFollow || !camera || !parent) return;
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

/// The tail points at the speaker, wherever the bubble had to go to keep clear: it stands on the body's edge where the
/// edge faces the point followed, turned so that its tip points there. Under the speaker's head that is the lower edge,
/// beside it a side or round a corner, and above it the upper edge.
void ChatBubble::AimTail(Vector2 followed) {
  const Weak<SceneObject> tail = Object()->FindChild("Tail");
  const Weak<UiRect> own = Object()->GetComponent<UiRect>();
  const Weak<UiRect> tailRect = tail ? tail->GetComponent<UiRect>() : nullptr;
  const Vector3 scale = Object()->LocalScale();
  if (!tailRect || !own || scale.x == 0 || scale.y == 0) return;
  if (!tailRest) tailRest = tailRect->LowerOffset();
  // The body stands on a margin at the bubble's foot (Kit/Bubble), its corners rounded by `kRound`, and the tail's
  // middle stands as far inside its edge as the template sets it. Along an edge it keeps as far from a corner as the
  // rounding and half the tail's own width, so that it does not poke out beside the rounding.
  constexpr float kBodyFoot = 16, kRound = 26, kCorner = kRound + 20;
  const Vector2 size = tailRect->Size();
  const float rise = tailRest->y + size.y / 2 - kBodyFoot;
  const Rect body(-own->Width() / 2, kBodyFoot, own->Width(), std::max(0.0f, own->Height() - kBodyFoot));
  const float keep = std::max(0.0f, std::min({kCorner, body.width / 2, body.height / 2}));
  const float rounding = std::min(kRound, keep);
  // The point followed in the bubble's own space, whose origin is the middle of its foot; mirrored with it.
  const Vector3 foot = Object()->LocalPosition();
  const Vector2 toward((followed.x - foot.x) / scale.x, (followed.y - foot.y) / scale.y);
  // Rounded as far as the tail keeps from the corners, the body's outline faces the point square on at the point of it
  // nearest there, which moves smoothly along the edges and round the corners as the point does.
  const Vector2 inner =
      Vector2::Max(body.Min() + Vector2(keep, keep), Vector2::Min(toward, body.Max() - Vector2(keep, keep)));
  const Vector2 out = toward - inner;
  if (out.Magnitude() <= keep) {
    // Behind the bubble itself, the tail keeps its place under the middle.
    tailRect->SetOffsets(*tailRest, *tailRest + size);
    tail->SetLocalEulerAngles({0, 0, 45});
    return;
  }
  const Vector2 facing = out.Normalized();
  // Round a corner that lies inside the body's own outline: the tail goes on out to the outline, so that its tip stands
  // as far past the body there as along an edge.
  const auto inBody = [&](Vector2 point) {
    const Vector2 core = Vector2::Max(body.Min() + Vector2(rounding, rounding),
                                      Vector2::Min(point, body.Max() - Vector2(rounding, rounding)));
    return (point - core).SqrMagnitude() <= rounding * rounding;
  };
  Vector2 edge = inner + facing * keep;
  float within = 0, beyond = keep;
  for (int step = 0; step < 12; ++step) {
    const float half = (within + beyond) / 2;
    (inBody(edge + facing * half) ? within : beyond) = half;
  }
  edge += facing * within;
  const Vector2 lower = edge - facing * rise - size / 2;
  tailRect->SetOffsets(lower, lower + size);
  // A square turned on its corner: one corner faces the point followed.
  tail->SetLocalEulerAngles({0, 0, std::atan2(facing.y, facing.x) * Math::kRadToDeg - 45});
}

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
    if (!after || !sibling->IsActive()) continue;
    const Weak<ChatBubble> other = sibling->GetComponent<ChatBubble>();
    const Weak<UiRect> rect = sibling->GetComponent<UiRect>();
    if (other && other->transformToFollow && rect) earlier.push_back(KeepOffHud::AreaIn(*space, *rect));
  }
  // Nor does a line over another pet hide the player's own.
  std::vector<Weak<SceneObject>> inSight;
  if (const auto own = PlayerInstancesController::CurrentPlayerAvatar())
    inSight.push_back(own->avatar ? own->avatar : own->Object());
  KeepOffHud::Move(*Object(), parent, followed, speaker, std::move(earlier), inSight);
}

}  // namespace pelluna
