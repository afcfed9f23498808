#include "world/social/chat/ChatBubble.h"

#include <algorithm>
#include <cmath>

#include "client/shell/hud/GUIStackController.h"
#include "core/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/layout/ClearPlace.h"
#include "engine/ui/layout/Layouts.h"

namespace pelluna {
namespace {

/// Counts every frame, also one that takes no time, so that the HUD is walked once in each.
int frames = 0;
const bool kCountsFrames = World::AddSystem(Phase::Input, "speech bubbles clear of the HUD", [] { ++frames; });

/// What the HUD's shown pieces draw, in the space of the bubbles' canvas: the same for every bubble of a frame.
const std::vector<Rect>& HudAreas(const Weak<SceneObject>& space) {
  static int foundIn = -1;
  static const SceneObject* foundFor = nullptr;
  static std::vector<Rect> areas;
  if (foundIn == frames && foundFor == space.Get()) return areas;
  foundIn = frames;
  foundFor = space.Get();
  areas.clear();
  if (const auto stack = GUIStackController::Current()) areas = stack->ShownAreas(space);
  return areas;
}

}  // namespace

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

/// Where the speaker shows between its feet and the point followed, in the parent's space: a bubble moved down onto
/// it would hide whom it speaks for. What it draws above that point is where the bubble belongs.
std::optional<Rect> ChatBubble::SpeakerBelow(const UiRect& parent, float followedY) const {
  const Weak<Camera> camera = Camera::Main();
  if (!speaker || !camera) return std::nullopt;
  std::optional<Bounds> drawn;
  for (const Weak<Renderer>& renderer : speaker->FindAllInChildren<Renderer>()) {
    if (!renderer->IsEnabled() || dynamic_cast<const ParticleSystem*>(renderer.Get())) continue;
    const Bounds box = renderer->WorldBounds();
    if (drawn)
      drawn->Encapsulate(box);
    else
      drawn = box;
  }
  if (!drawn) return std::nullopt;
  const Vector2 size = parent.Size();
  std::optional<Rect> area;
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 at(corner & 1 ? drawn->Max().x : drawn->Min().x, corner & 2 ? drawn->Max().y : drawn->Min().y,
                     corner & 4 ? drawn->Max().z : drawn->Min().z);
    const Vector3 seen = camera->WorldToViewportPoint(at);
    if (seen.z <= 0) return std::nullopt;
    const Rect point(seen.x * size.x - size.x / 2, seen.y * size.y - size.y / 2, 0, 0);
    area = area ? area->Union(point) : point;
  }
  if (area->y >= followedY) return std::nullopt;
  return Rect(area->x, area->y, area->width, std::min(area->height, followedY - area->y));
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

/// Moves the bubble as little as it must to keep it on the screen, off the pieces of the HUD and off the bubbles of
/// those who spoke before, which keep their places: each line is to be read whole, wherever the pets stand.
void ChatBubble::KeepClear(const UiRect& parent, Vector2 followed) {
  // Room for the shadows and outlines that are drawn beyond the boxes, and for a tail that reaches past its bubble.
  constexpr float kGap = 12;
  const Weak<UiRect> own = Object()->GetComponent<UiRect>();
  if (!own) return;
  const Weak<SceneObject> space = parent.Object();
  const auto areaOf = [&space](const UiRect& rect) {
    std::optional<Rect> box;
    for (const Vector3& corner : rect.WorldCorners()) {
      const Vector3 local = space->InverseTransformPoint(corner);
      const Rect point(local.x, local.y, 0, 0);
      box = box ? box->Union(point) : point;
    }
    return *box;
  };
  const Rect wanted = areaOf(*own);
  const Rect screen = parent.Area();
  if (!wanted.Overlaps(screen)) return;
  std::vector<Rect> taken = HudAreas(space);
  // The names and signs in the world, where they were placed last: a line of speech does not hide whom it is over.
  // Only those within half a bubble's height of where it is wanted, which are all that a bubble moved off them meets
  // but where the HUD sends it further; each other one would multiply the places that the search must try.
  if (const Weak<Camera> camera = Camera::Main()) {
    const Rect pixels = camera->PixelRect();
    const Vector2 size = parent.Size();
    const Vector2 scale(size.x / pixels.width, size.y / pixels.height);
    const Vector2 margin(wanted.height / 2, wanted.height / 2);
    const Rect around(wanted.Min() - margin, wanted.Size() + margin * 2);
    for (const Rect& words : ClearPlace::Taken()) {
      const Rect area(Vector2::Scale(words.Min() - pixels.Min(), scale) - size / 2,
                      Vector2::Scale(words.Size(), scale));
      if (area.Overlaps(around)) taken.push_back(area);
    }
  }
  // A bubble goes first among its siblings when it shows a line, so those after it spoke earlier.
  bool earlier = false;
  for (const Ref<SceneObject>& sibling : space->ChildList()) {
    if (sibling.Get() == Object().Get()) {
      earlier = true;
      continue;
    }
    if (!earlier || !sibling->IsActive()) continue;
    const Weak<ChatBubble> other = sibling->GetComponent<ChatBubble>();
    const Weak<UiRect> rect = sibling->GetComponent<UiRect>();
    if (other && other->transformToFollow && rect) taken.push_back(areaOf(*rect));
  }
  for (Rect& each : taken) each = {each.x - kGap, each.y - kGap, each.width + 2 * kGap, each.height + 2 * kGap};
  // The speaker keeps the room around it too, but up to the point followed only, where the tail's tip rests.
  if (const std::optional<Rect> below = SpeakerBelow(parent, followed.y))
    taken.push_back({below->x - kGap, below->y - kGap, below->width + 2 * kGap, followed.y - below->y + kGap});
  const Rect bounds(screen.x + kGap, screen.y + kGap, screen.width - 2 * kGap, screen.height - 2 * kGap);
  std::optional<Rect> place = ClearPlace::Nearest(wanted, taken, bounds);
  // Where the HUD leaves no room for it, the line lies over the HUD, but whole on the screen still.
  if (!place) place = ClearPlace::Nearest(wanted, {}, bounds);
  if (place) {
    const Vector2 move = place->Min() - wanted.Min();
    Object()->SetLocalPosition(Object()->LocalPosition() + Vector3(move.x, move.y, 0));
  }
}

}  // namespace pelluna
