/*
 * Steps all pointers once a frame and answers what lies under a point of the screen. Track drops
 * the trackers whose pointer is gone, then moves one tracker for each finger, or the mouse's when
 * no finger touches. The trackers call back into TopHitAt, FindHandler and Send to find objects
 * and reach their handlers. Sources, trackers and the click counter live in one Shared object,
 * which a reset of the world replaces as a whole.
 */
#include "engine/ui/pointer/Pointers.h"

#include <algorithm>
#include <map>

#include "core/diagnostics/Failure.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "engine/ui/pointer/PointerTracker.h"

namespace pelluna {
namespace {

/// Of the screen's shorter side.
constexpr float kDragThreshold = 10.0f / 720;
/// After the devices have been read.
constexpr int kSystemOrder = 100;

struct Shared {
  std::vector<Weak<PointerHitSource>> sources;
  std::map<int, PointerTracker> trackers;
  ClickCounter clicks;
  Ref<PointerEvent> current = New<PointerEvent>();
  bool enabled = true;
};

// Built at the first call, so static initialisers elsewhere may use it in whatever order they run.
Shared& State() {
  static Shared shared;
  return shared;
}

// The position matters only to a new tracker: starting where the pointer is, its first delta is
// zero and not a jump from the corner.
PointerTracker& TrackerOf(int pointerId, Vector2 position) {
  return State().trackers.try_emplace(pointerId, pointerId, position).first->second;
}

void Drop(int pointerId) {
  const auto found = State().trackers.find(pointerId);
  if (found == State().trackers.end()) return;
  found->second.Leave();
  State().trackers.erase(found);
}

// The order lets a tap that begins and ends within one frame still get its down, up, click and
// exit. A touch that is over without having ended skips Release, so Leave ends its press without a
// click.
void TrackFinger(const Touch& touch) {
  PointerTracker& tracker = TrackerOf(touch.fingerId, touch.position);
  State().current = tracker.Event();
  tracker.MoveTo(touch.position);
  if (touch.phase == TouchPhase::Began) tracker.Press(State().clicks);
  if (touch.joined) tracker.JoinGesture();
  if (touch.phase == TouchPhase::Ended) tracker.Release();
  if (touch.IsOver()) tracker.Leave();
}

void TrackMouse() {
  // A finger leaves the mouse where it lifted, which must not count as hovering there.
  const bool stirred = Input::MouseDelta() != Vector2() || Input::MousePressed() || Input::Wheel() != Vector2();
  if (!stirred && !State().trackers.contains(PointerEvent::kMouse)) return;
  PointerTracker& tracker = TrackerOf(PointerEvent::kMouse, Input::MousePosition());
  State().current = tracker.Event();
  tracker.MoveTo(Input::MousePosition());
  if (Input::MousePressed()) tracker.Press(State().clicks);
  if (Input::MouseReleased()) tracker.Release();
  if (Input::Wheel() != Vector2()) tracker.TurnWheel(Input::Wheel());
}

void Track() {
  std::vector<Touch> fingers = Input::Touches();
  // TrackMouse follows the mouse itself, so its touch must not get a second tracker.
  std::erase_if(fingers, [](const Touch& touch) { return touch.fingerId == Touch::kMouseFinger; });

  // Collected first, because Drop erases from the map that the loop is walking.
  std::vector<int> gone;
  for (const auto& [id, tracker] : State().trackers) {
    tracker.Event()->used = false;
    const auto isIt = [id](const Touch& touch) { return touch.fingerId == id; };
    // The mouse lasts only while no finger touches: a finger coming down ends a mouse press
    // without a click.
    const bool lasts = id == PointerEvent::kMouse ? fingers.empty() : std::any_of(fingers.begin(), fingers.end(), isIt);
    if (!lasts || !State().enabled) gone.push_back(id);
  }
  for (const int id : gone) Drop(id);

  // Read again after the drops, whose handlers may have switched it.
  if (!State().enabled) return;
  for (const Touch& finger : fingers) TrackFinger(finger);
  if (fingers.empty()) TrackMouse();
}

const bool kTracks = World::AddSystem(Phase::Input, "pointers", Track, kSystemOrder);
// Trackers go without Leave, so no handler hears an up or an exit.
const bool kResets = World::AddReset([] { State() = {}; });

}  // namespace

std::vector<PointerHit> Pointers::HitsAt(Vector2 screenPoint) {
  Ui::Settle();
  std::vector<PointerHit> hits;
  // A copy, so that a source may add or remove sources while it is being asked.
  const std::vector<Weak<PointerHitSource>> sources = State().sources;
  // The latest source goes first, and the stable sort keeps it ahead in a tie.
  for (auto source = sources.rbegin(); source != sources.rend(); ++source) {
    if (*source) (*source)->CollectHits(screenPoint, hits);
  }
  // Where a sprite is masked away, the pointer reaches what lies behind it.
  std::erase_if(hits, [](const PointerHit& hit) {
    return !hit.isInterface && hit.object && !SpriteMask::Shows(*hit.object, hit.worldPosition);
  });
  SortHits(hits);
  return hits;
}

PointerHit Pointers::TopHitAt(Vector2 screenPoint) {
  const std::vector<PointerHit> hits = HitsAt(screenPoint);
  // Over nothing, the hit has no object and does not count as interface.
  return hits.empty() ? PointerHit{.screenPosition = screenPoint} : hits.front();
}

// Ranks are compared from the highest down. Depth decides first, and no camera counts as
// infinitely high. Distance is negated: 2 and 5 become -2 and -5, so the nearer comes first. NaN
// would break the ordering that the sort requires, so it ranks as the farthest.
void Pointers::SortHits(std::vector<PointerHit>& hits) {
  const auto rank = [](const PointerHit& hit) {
    const float depth = hit.camera ? hit.camera->depth : Math::kInfinity;
    return std::tuple(depth, hit.order, std::isnan(hit.distance) ? -Math::kInfinity : -hit.distance);
  };
  std::stable_sort(hits.begin(), hits.end(),
                   [&](const PointerHit& a, const PointerHit& b) { return rank(a) > rank(b); });
}

bool Pointers::IsOverInterface() {
  return std::any_of(State().trackers.begin(), State().trackers.end(),
                     [](const auto& entry) { return IsOverInterface(entry.first); });
}

// Goes by the hit of the pointer's last move; a pointer without a tracker is over nothing.
bool Pointers::IsOverInterface(int pointerId) {
  const auto found = State().trackers.find(pointerId);
  return found != State().trackers.end() && found->second.Event()->hit.isInterface;
}

Ref<PointerEvent> Pointers::Current() { return State().current; }

std::vector<Ref<PointerEvent>> Pointers::Held() {
  std::vector<Ref<PointerEvent>> held;
  for (const auto& [id, tracker] : State().trackers) {
    if (tracker.IsDown()) held.push_back(tracker.Event());
  }
  return held;
}
// Presses under way end at the next Track, not within this call.
void Pointers::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Pointers::IsEnabled() { return State().enabled; }
// On a screen of 1920 by 1080, this is 1080 * 10 / 720 = 15 pixels.
float Pointers::DragThreshold() { return std::min(Screen::Size().x, Screen::Size().y) * kDragThreshold; }

void Pointers::AddSource(const Weak<PointerHitSource>& source) { State().sources.push_back(source); }

void Pointers::RemoveSource(const Weak<PointerHitSource>& source) {
  // Also sweeps out sources that no longer exist, which HitsAt merely skips.
  std::erase_if(State().sources, [&](const Weak<PointerHitSource>& other) { return !other || other == source; });
}

// An object whose matching components are all disabled is passed over, so the event goes on to an
// ancestor.
Weak<SceneObject> Pointers::NearestWith(const Weak<SceneObject>& object, bool (*matches)(Component*)) {
  for (SceneObject* candidate = object.Get(); candidate; candidate = candidate->ParentPointer()) {
    for (const Ref<Component>& component : candidate->ComponentList()) {
      if (component->IsActiveAndEnabled() && matches(component.Get())) return candidate;
    }
  }
  return nullptr;
}

void Pointers::ForEachEnabled(const Weak<SceneObject>& object, const std::function<void(Component&)>& call) {
  // Lets callers send to a target that was never found or is gone.
  if (!object) return;
  // Who is called is settled first: a handler that hides the object does not keep the event from the others.
  std::vector<Weak<Component>> receivers;
  for (const Ref<Component>& component : object->ComponentList()) {
    if (component->IsActiveAndEnabled()) receivers.push_back(component);
  }
  for (const Weak<Component>& receiver : receivers) {
    // A component that an earlier handler destroyed is skipped; the strong reference keeps this
    // one alive through its own call.
    if (const Ref<Component> alive = receiver) Guarded(alive->GetType().Name(), [&] { call(*alive); });
  }
}

}  // namespace pelluna
