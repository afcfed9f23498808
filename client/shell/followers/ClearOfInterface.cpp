#include "client/shell/followers/ClearOfInterface.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/ClearPlace.h"

namespace pelluna {

PELLUNA_COMPONENT(ClearOfInterface);

namespace {

/// How quickly a label follows a new place, in seconds: quick enough that it seems to move with the view, slow enough
/// that a jump from one side of a button to the other reads as a slide.
constexpr float kEase = 0.12f;

/// What a label keeps between its words and those of another, in screen pixels: a little more than the 8 that reads
/// as apart, for the outlines round the words.
constexpr float kApart = 10;

/// The labels that slide, in the order in which they came, which is the order in which they make room.
std::vector<Weak<ClearOfInterface>>& Placing() {
  static std::vector<Weak<ClearOfInterface>> all;
  return all;
}
const bool kResets = World::AddReset([] { Placing().clear(); });

/// Where the interface takes the pointer over the screen, in screen pixels: the same for every label of a frame.
std::vector<Rect> InterfaceAreas() {
  std::vector<Rect> areas;
  for (const Weak<Canvas>& canvas : Canvas::AllEnabled()) {
    // The labels' own canvases stand in the world and take no room over it.
    if (!canvas || canvas->Mode() == CanvasMode::World) continue;
    const std::vector<Rect> own = canvas->PointerAreas();
    areas.insert(areas.end(), own.begin(), own.end());
  }
  return areas;
}

/// Where the words of a label show on the screen, if they are in front of the camera.
std::optional<Rect> OnScreen(const Camera& camera, const Label& label, Vector3 shift) {
  const Rect text = label.TextArea();
  std::optional<Rect> onScreen;
  for (const Vector2 corner : {text.Min(), Vector2(text.XMax(), text.y), text.Max(), Vector2(text.x, text.YMax())}) {
    const Vector3 point = camera.WorldToScreenPoint(label.Object()->TransformPoint({corner.x, corner.y, 0}) + shift);
    if (point.z <= 0) return std::nullopt;
    const Rect dot(point.XY(), {});
    onScreen = onScreen ? onScreen->Union(dot) : dot;
  }
  return onScreen;
}

/// Words that stand where they are, as those on a house's front or a board that is not to slide: every label that
/// slides keeps off them.
void TakeStillWords(const Camera& camera, const Rect& screen) {
  for (const Weak<Canvas>& canvas : Canvas::AllEnabled()) {
    if (!canvas || canvas->Mode() != CanvasMode::World) continue;
    const Weak<Label> label = canvas->Object()->GetComponent<Label>();
    if (!label || !label->IsActiveAndEnabled() || label->Text().IsEmpty()) continue;
    if (canvas->Object()->FindInParents<ClearOfInterface>()) continue;
    const std::optional<Rect> area = OnScreen(camera, *label, {});
    if (area && area->Overlaps(screen)) ClearPlace::Take(*area);
  }
}

const bool kPlaces =
    World::AddSystem(Phase::LateUpdate, "labels clear of the interface", &ClearOfInterface::PlaceAll, -5);

Rect Grown(const Rect& area, float by) { return {area.Min() - Vector2(by, by), area.Size() + Vector2(by, by) * 2}; }

/// The way along one axis that takes [low, high] inside [from, to], or none when it is wider than that.
float IntoRange(float low, float high, float from, float to) {
  if (high - low > to - from) return 0;
  if (low < from) return from - low;
  if (high > to) return to - high;
  return 0;
}

}  // namespace

void ClearOfInterface::Describe(Type<ClearOfInterface>& type) {
  using Self = ClearOfInterface;
  type.Field("reach", &Self::reach).Field("gap", &Self::gap);
}

Vector2 ClearOfInterface::Slide(const Rect& label, const Rect& screen, const std::vector<Rect>& areas, Vector2 reach,
                                float gap) {
  const Rect seen = label.Intersection(screen);
  if (seen.IsEmpty()) return {};
  const Rect inside = Grown(screen, -gap);
  const Vector2 into(IntoRange(label.x, label.XMax(), inside.x, inside.XMax()),
                     IntoRange(label.y, label.YMax(), inside.y, inside.YMax()));
  // A label that is partly off the screen comes in no more than twice as far as it shows, so that it does not jump in
  // as its edge crosses into the view; only across the edge that cuts it, since one cut off at the side shows its
  // whole height and may still slide up or down its full reach.
  const bool wholeAcross = seen.width == label.width;
  const bool wholeDown = seen.height == label.height;
  const Vector2 limit(wholeAcross ? reach.x : std::min(reach.x, 2 * seen.width),
                      wholeDown ? reach.y : std::min(reach.y, 2 * seen.height));
  const Vector2 toScreen(std::clamp(into.x, -limit.x, limit.x), std::clamp(into.y, -limit.y, limit.y));

  // The nearest place within its reach, whole within the screen and off every area, if there is one.
  std::vector<Rect> near;
  const Rect within = Grown(label, std::max(limit.x, limit.y) + gap);
  for (const Rect& area : areas) {
    if (area.Overlaps(within)) near.push_back(Grown(area, gap));
  }
  const Rect reachable = Rect(label.Min() - limit, label.Size() + limit * 2).Intersection(inside);
  const std::optional<Rect> place = ClearPlace::Nearest(label, near, reachable);
  return place ? place->Min() - label.Min() : toScreen;
}

void ClearOfInterface::Start() {
  home = Object()->LocalPosition();
  placed = true;
  Placing().push_back(this);
}

void ClearOfInterface::OnEnable() {
  if (placed) Placing().push_back(this);
}

void ClearOfInterface::OnDisable() {
  std::erase_if(Placing(), [this](const Weak<ClearOfInterface>& each) { return !each || each.Get() == this; });
  if (!placed) return;
  Object()->SetLocalPosition(home);
  slid = {};
  eased = false;
}

void ClearOfInterface::PlaceAll() {
  ClearPlace::Begin();
  const Weak<Camera> camera = Camera::Main();
  if (!camera) return;
  const Rect screen = camera->PixelRect();
  TakeStillWords(*camera, screen);
  const std::vector<Rect> interface = InterfaceAreas();
  // A label that a hook of another destroys or switches off meanwhile leaves the list, so it is walked by copy.
  const std::vector<Weak<ClearOfInterface>> all = Placing();
  for (const Weak<ClearOfInterface>& each : all) {
    if (each && each->IsActiveAndEnabled()) each->Place(*camera, screen, interface);
  }
}

std::optional<Rect> ClearOfInterface::LaidOutOnScreen(const Camera& camera, Vector3 shift) {
  if (!label || !label->IsActiveAndEnabled()) label = Object()->FindInChildren<Label>();
  if (!label || label->Text().IsEmpty()) return std::nullopt;
  return OnScreen(camera, *label, shift);
}

void ClearOfInterface::Place(const Camera& camera, const Rect& screen, const std::vector<Rect>& interface) {
  // Worked out from where it stands at home, without moving it there and back, which would mark it and all of its
  // words as changed in every frame.
  const Weak<SceneObject> parent = Object()->Parent();
  const Vector3 homeInWorld = parent ? parent->TransformPoint(home) : home;
  const std::optional<Rect> words = LaidOutOnScreen(camera, homeInWorld - Object()->Position());
  Vector2 target;
  if (words) {
    // Only what lies within its reach can be in its way.
    const float most = reach * screen.height;
    const Rect within = Grown(*words, most + gap);
    std::vector<Rect> areas;
    for (const Rect& area : interface) {
      if (area.Overlaps(within)) areas.push_back(area);
    }
    for (const Rect& other : ClearPlace::Taken()) {
      if (other.Overlaps(within)) areas.push_back(Grown(other, kApart - gap));
    }
    target = Slide(*words, screen, areas, Vector2(most, most), gap);
  }
  // It takes its first place at once, and eases to each later one.
  slid = eased ? slid + (target - slid) * (1 - std::exp(-Time::UnscaledDelta() / kEase)) : target;
  if ((target - slid).SqrMagnitude() < 0.25f) slid = target;
  eased = true;
  if (words) {
    const Rect shown(words->Min() + slid, words->Size());
    if (shown.Overlaps(screen)) ClearPlace::Take(shown);
  }
  if (slid.SqrMagnitude() < 0.01f) {
    Object()->SetLocalPosition(home);
    return;
  }
  const Vector3 at = camera.WorldToScreenPoint(homeInWorld);
  Object()->SetPosition(camera.ScreenToWorldPoint({at.x + slid.x, at.y + slid.y, at.z}));
}

}  // namespace pelluna
