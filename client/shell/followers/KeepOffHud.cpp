#include "client/shell/followers/KeepOffHud.h"

#include <algorithm>
#include <cmath>

#include "client/shell/hud/GUIStackController.h"
#include "core/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Panel.h"
#include "engine/ui/layout/ClearPlace.h"

namespace pelluna {
namespace {

/// Counts every frame, also one that takes no time, so that the HUD is walked once in each.
int frames = 0;
const bool kCountsFrames = World::AddSystem(Phase::Input, "floating bubbles clear of the HUD", [] { ++frames; });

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

Rect KeepOffHud::AreaIn(const SceneObject& space, const UiRect& rect) {
  std::optional<Rect> box;
  for (const Vector3& corner : rect.WorldCorners()) {
    const Vector3 local = space.InverseTransformPoint(corner);
    const Rect point(local.x, local.y, 0, 0);
    box = box ? box->Union(point) : point;
  }
  return *box;
}

std::optional<Rect> KeepOffHud::DrawnArea(const UiRect& parent, const SceneObject& object) {
  const Weak<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  std::optional<Bounds> drawn;
  for (const Weak<Renderer>& renderer : object.FindAllInChildren<Renderer>()) {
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
  return area;
}

std::optional<Rect> KeepOffHud::BearerBelow(const UiRect& parent, const SceneObject& bearer, float followedY) {
  const std::optional<Rect> area = DrawnArea(parent, bearer);
  if (!area || area->y >= followedY) return std::nullopt;
  return Rect(area->x, area->y, area->width, std::min(area->height, followedY - area->y));
}

void KeepOffHud::Move(SceneObject& element, const UiRect& parent, Vector2 followed, const Weak<SceneObject>& bearer,
                      std::vector<Rect> alsoTaken, const std::vector<Weak<SceneObject>>& inSight) {
  // Room for the shadows and outlines that are drawn beyond the boxes, and for a tail that reaches past its bubble.
  constexpr float kGap = 12;
  const Weak<UiRect> own = element.GetComponent<UiRect>();
  if (!own) return;
  const Weak<SceneObject> space = parent.Object();
  const Rect wanted = AreaIn(*space, *own);
  const Rect screen = parent.Area();
  // One off the screen, as over a pet that walked out of view, stays off it with its bearer.
  if (!wanted.Overlaps(screen)) return;
  std::vector<Rect> taken = HudAreas(space);
  // The names and signs in the world, where they were placed last: it does not hide whom it is over. Only those near
  // where it is wanted, at first, since each other one would multiply the places that the search must try; and those
  // near the place that it finds, in turn, since moved off the first it may land on one further off, as the mark over
  // a keeper's name above the names around the pet.
  std::vector<Rect> names;
  if (const Weak<Camera> camera = Camera::Main()) {
    const Rect pixels = camera->PixelRect();
    const Vector2 size = parent.Size();
    const Vector2 scale(size.x / pixels.width, size.y / pixels.height);
    for (const Rect& words : ClearPlace::Taken())
      names.push_back(
          {Vector2::Scale(words.Min() - pixels.Min(), scale) - size / 2, Vector2::Scale(words.Size(), scale)});
  }
  std::vector<bool> heeded(names.size(), false);
  // Adds those within half its height of `place` that are not heeded yet, and tells whether there were any.
  const auto heedNamesAround = [&](const Rect& place, std::vector<Rect>& into) {
    const Vector2 margin(wanted.height / 2, wanted.height / 2);
    const Rect around(place.Min() - margin, place.Size() + margin * 2);
    bool more = false;
    for (size_t i = 0; i < names.size(); ++i) {
      if (heeded[i] || !names[i].Overlaps(around)) continue;
      heeded[i] = more = true;
      into.push_back({names[i].x - kGap, names[i].y - kGap, names[i].width + 2 * kGap, names[i].height + 2 * kGap});
    }
    return more;
  };
  taken.insert(taken.end(), alsoTaken.begin(), alsoTaken.end());
  for (Rect& each : taken) each = {each.x - kGap, each.y - kGap, each.width + 2 * kGap, each.height + 2 * kGap};
  // What the HUD draws over it, and the lines of those who spoke before: where no place is clear of the rest too, it
  // keeps off these and its bearer, and then these alone, over the names and then the top of its bearer too, rather
  // than under the HUD, where it could not be read.
  std::vector<Rect> drawnOver = taken;
  // The bearer keeps the room around it too, but up to the point followed only, where a tail's tip rests.
  std::optional<Rect> bearerArea;
  if (const std::optional<Rect> below = bearer ? BearerBelow(parent, *bearer, followed.y) : std::nullopt)
    bearerArea = Rect(below->x - kGap, below->y - kGap, below->width + 2 * kGap, followed.y - below->y + kGap);
  if (bearerArea) taken.push_back(*bearerArea);
  heedNamesAround(wanted, taken);
  // Those that must stay in sight whole, as the player's own pet, which it would hide if moved aside onto them. Where
  // that leaves no clear place, it keeps off the rest alone.
  std::vector<Rect> inSightAreas;
  for (const Weak<SceneObject>& other : inSight) {
    if (!other || !other->IsActive() || (bearer && (other->IsInside(bearer) || bearer->IsInside(other)))) continue;
    if (const std::optional<Rect> area = DrawnArea(parent, *other))
      inSightAreas.push_back({area->x - kGap, area->y - kGap, area->width + 2 * kGap, area->height + 2 * kGap});
  }
  const Rect bounds(screen.x + kGap, screen.y + kGap, screen.width - 2 * kGap, screen.height - 2 * kGap);
  // Each round heeds the names about the place that the one before found; a few rounds reach every name near enough.
  constexpr int kRounds = 4;
  const auto nearestClear = [&](bool keepInSight) -> std::optional<Rect> {
    for (int round = 0;; ++round) {
      std::vector<Rect> avoided = taken;
      if (keepInSight) avoided.insert(avoided.end(), inSightAreas.begin(), inSightAreas.end());
      const std::optional<Rect> found = ClearPlace::Nearest(wanted, avoided, bounds);
      if (!found || round == kRounds || !heedNamesAround(*found, taken)) return found;
    }
  };
  std::optional<Rect> place = nearestClear(true);
  if (!place && !inSightAreas.empty()) place = nearestClear(false);
  if (!place && bearerArea) {
    drawnOver.push_back(*bearerArea);
    place = ClearPlace::Nearest(wanted, drawnOver, bounds);
    drawnOver.pop_back();
  }
  if (!place) place = ClearPlace::Nearest(wanted, drawnOver, bounds);
  if (!place) place = ClearPlace::Nearest(wanted, {}, bounds);
  if (place) {
    const Vector2 move = place->Min() - wanted.Min();
    element.SetLocalPosition(element.LocalPosition() + Vector3(move.x, move.y, 0));
  }
}

/// The tail points at the speaker, wherever the bubble had to go to keep clear: it stands on the body's edge where the
/// edge faces the point followed, turned so that its tip points there. Under the speaker's head that is the lower edge,
/// beside it a side or round a corner, and above it the upper edge.
void KeepOffHud::AimTail(SceneObject& element, Vector2 followed, std::optional<Vector2>& tailRest) {
  const Weak<SceneObject> tail = element.FindChild("Tail");
  const Weak<SceneObject> bodyObject = element.FindChild("Body");
  const Weak<UiRect> own = element.GetComponent<UiRect>();
  const Weak<UiRect> tailRect = tail ? tail->GetComponent<UiRect>() : nullptr;
  const Weak<UiRect> bodyRect = bodyObject ? bodyObject->GetComponent<UiRect>() : nullptr;
  const Weak<Panel> bodyPanel = bodyObject ? bodyObject->GetComponent<Panel>() : nullptr;
  const Vector3 scale = element.LocalScale();
  if (!tailRect || !bodyRect || !bodyPanel || !own || scale.x == 0 || scale.y == 0) return;
  if (!tailRest) tailRest = tailRect->LowerOffset();
  // The body stands on a margin at the bubble's foot, its corners rounded as its panel is, and the tail's middle
  // stands as far inside its edge as the template sets it. Along an edge it keeps as far from a corner as the rounding
  // and half the tail's own width, so that it does not poke out beside the rounding.
  const float foot = bodyRect->LowerOffset().y, radius = bodyPanel->Radius(), corner = radius + 20;
  const Vector2 size = tailRect->Size();
  const float rise = tailRest->y + size.y / 2 - foot;
  const Rect body(-own->Width() / 2, foot, own->Width(), std::max(0.0f, own->Height() - foot));
  const float keep = std::max(0.0f, std::min({corner, body.width / 2, body.height / 2}));
  const float rounding = std::min(radius, keep);
  // The point followed in the bubble's own space, whose origin is the middle of its foot; mirrored with it.
  const Vector3 at = element.LocalPosition();
  const Vector2 toward((followed.x - at.x) / scale.x, (followed.y - at.y) / scale.y);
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

}  // namespace pelluna
