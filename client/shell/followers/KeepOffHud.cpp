#include "client/shell/followers/KeepOffHud.h"

#include <algorithm>

#include "client/shell/hud/GUIStackController.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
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
  // The names and signs in the world, where they were placed last: it does not hide whom it is over. Only those within
  // half its height of where it is wanted, which are all that it meets when moved off them but where the HUD sends it
  // further; each other one would multiply the places that the search must try.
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
  taken.insert(taken.end(), alsoTaken.begin(), alsoTaken.end());
  for (Rect& each : taken) each = {each.x - kGap, each.y - kGap, each.width + 2 * kGap, each.height + 2 * kGap};
  // The bearer keeps the room around it too, but up to the point followed only, where a tail's tip rests.
  if (const std::optional<Rect> below = bearer ? BearerBelow(parent, *bearer, followed.y) : std::nullopt)
    taken.push_back({below->x - kGap, below->y - kGap, below->width + 2 * kGap, followed.y - below->y + kGap});
  // Those that must stay in sight whole, as the player's own pet, which it would hide if moved aside onto them. Where
  // that leaves no clear place, it keeps off the rest alone.
  std::vector<Rect> alsoInSight = taken;
  for (const Weak<SceneObject>& other : inSight) {
    if (!other || !other->IsActive() || (bearer && (other->IsInside(bearer) || bearer->IsInside(other)))) continue;
    if (const std::optional<Rect> area = DrawnArea(parent, *other))
      alsoInSight.push_back({area->x - kGap, area->y - kGap, area->width + 2 * kGap, area->height + 2 * kGap});
  }
  const Rect bounds(screen.x + kGap, screen.y + kGap, screen.width - 2 * kGap, screen.height - 2 * kGap);
  std::optional<Rect> place = ClearPlace::Nearest(wanted, alsoInSight, bounds);
  if (!place && alsoInSight.size() > taken.size()) place = ClearPlace::Nearest(wanted, taken, bounds);
  if (!place) place = ClearPlace::Nearest(wanted, {}, bounds);
  if (place) {
    const Vector2 move = place->Min() - wanted.Min();
    element.SetLocalPosition(element.LocalPosition() + Vector3(move.x, move.y, 0));
  }
}

}  // namespace pelluna
