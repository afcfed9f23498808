/*
 * Keeps the hooks of components in step with the object tree, from OnCreate to OnDestroy. A change
 * of activity first updates the flags of a whole subtree, then brings its components into line in
 * creation order; those that run wait for Start and then join the per-frame hook lists.
 * Destruction is queued and flushed in rounds: last hooks run while the tree is still intact, then
 * the remains move to a graveyard that keeps their memory until ReleaseDestroyed.
 */
#include "engine/scene/internal/Lifecycle.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "core/diagnostics/Failure.h"
#include "engine/scene/HeldOff.h"
#include "engine/scene/Leaving.h"
#include "engine/scene/Scene.h"

namespace pelluna {
namespace {

using HookMethod = void (Component::*)();

/// The components that get one per-frame hook. One that leaves makes a hole, so that a walk is not disturbed.
struct HookList {
  const char* name;
  HookMethod method;
  // Each member's hookSlots entry is its index here, which must be kept right whenever members
  // move.
  std::vector<Component*> members = {};
  bool hasHoles = false;
};

/// The components that something switched off for a while, apart from their own switch; few at a time.
std::vector<Weak<Component>> heldOff;

// DestroyLater sets either the object or the component and leaves the other null.
struct TimedDestruction {
  double dueTime;
  Weak<SceneObject> object;
  Weak<Component> component;
};

// Indexed by the value of Hook, so the rows must follow the order of that enum.
std::array<HookList, kFrameHookCount> hookLists = {{{"PhysicsStep", &Component::PhysicsStep},
                                                    {"Update", &Component::Update},
                                                    {"AnimationStep", &Component::AnimationStep},
                                                    {"LateUpdate", &Component::LateUpdate},
                                                    {"EndOfFrame", &Component::EndOfFrame}}};
std::vector<Ref<Component>> awaitingStart;
std::vector<Ref<SceneObject>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;
/// Those of `doomedComponents` that are being destroyed now, one after another.
const std::vector<Ref<Component>>* goingComponents = nullptr;
std::vector<TimedDestruction> timedDestructions;
std::vector<Ref<Counted>> graveyard;

// An exception ends here as a report, so one failing hook does not keep the other components from
// theirs.
void CallHook(Component& component, HookMethod method, const char* name) {
  try {
    (component.*method)();
  } catch (...) {
    ReportCaughtFailure(component.GetType().Name() + "::" + name);
  }
}

}  // namespace

void Lifecycle::UpdateActivity(SceneObject& object) {
  Components affected;
  SpreadActivity(object, affected);
  SynchronizeAll(affected);
}

// All roots share one list, so creation order holds across them and not just within each tree.
void Lifecycle::UpdateActivity(std::span<const Ref<SceneObject>> objects) {
  Components affected;
  for (const Ref<SceneObject>& object : objects) SpreadActivity(*object, affected);
  SynchronizeAll(affected);
}

void Lifecycle::SpreadActivity(SceneObject& object, Components& affected) {
  if (object.dying) return;
  // A child needs an active parent that is not dying; a root needs a scene.
  const bool placed = object.parent ? object.parent->active && !object.parent->dying : object.scene != nullptr;
  const bool active = placed && object.activeSelf;
  // Activity below depends only on this result and the children's own switches, so if nothing
  // changes here, the whole subtree can be skipped.
  if (active == object.active) return;
  object.active = active;
  affected.insert(affected.end(), object.components.begin(), object.components.end());
  for (const Ref<SceneObject>& child : object.children) SpreadActivity(*child, affected);
}

void Lifecycle::SynchronizeAll(Components& components) {
  const auto before = [](const Ref<Component>& a, const Ref<Component>& b) {
    return a->creationOrder < b->creationOrder;
  };
  // The check spares lists that are already in order the cost of a stable sort.
  if (!std::is_sorted(components.begin(), components.end(), before)) {
    std::stable_sort(components.begin(), components.end(), before);
  }
  for (const Ref<Component>& component : components) Synchronize(*component);
}

// Compares what the component should be with what it is and calls only the hooks for the
// difference, so calling it again without a change runs none.
void Lifecycle::Synchronize(Component& component) {
  const SceneObject* object = component.object.Get();
  if (!object || object->dying || component.dying) return;
  if (object->active && !component.created) {
    component.created = true;
    CallHook(component, &Component::OnCreate, "OnCreate");
    // OnCreate may have led to the component's own destruction. If it merely switched something
    // off, the conditions below are read afresh and see it.
    if (component.dying) return;
  }
  // An inactive object stops the routines; a component that is only disabled or held off keeps
  // them.
  if (!object->active) component.StopAllRoutines();
  const bool shouldRun = object->active && component.enabled && !IsHeldOff(component);
  if (shouldRun && !component.running) {
    Enable(component);
  } else if (!shouldRun && component.running) {
    Disable(component);
  }
}

// A component that has had its Start goes straight back into the hook lists, while a new one
// queues for it. The awaitingStart flag keeps it from queuing twice when it is switched off and on
// again before Start.
void Lifecycle::Enable(Component& component) {
  component.running = true;
  if (component.started) {
    Enlist(component);
  } else if (!component.awaitingStart) {
    component.awaitingStart = true;
    awaitingStart.push_back(&component);
  }
  CallHook(component, &Component::OnEnable, "OnEnable");
}

void Lifecycle::Disable(Component& component) {
  component.running = false;
  // Leaving the lists before OnDisable means that a hook walk in progress no longer reaches this
  // component.
  Delist(component);
  CallHook(component, &Component::OnDisable, "OnDisable");
}

void Lifecycle::Enlist(Component& component) {
  // The flag makes a second call harmless, which RunStarts relies on when Start has already caused
  // an Enable.
  if (std::exchange(component.inHookLists, true)) return;
  for (int hook = 0; hook < kFrameHookCount; ++hook) {
    if (!(component.type->Hooks() & HookBit(static_cast<Hook>(hook)))) continue;
    component.hookSlots[hook] = static_cast<int32_t>(hookLists[hook].members.size());
    hookLists[hook].members.push_back(&component);
  }
}

void Lifecycle::Delist(Component& component) {
  if (!std::exchange(component.inHookLists, false)) return;
  for (int hook = 0; hook < kFrameHookCount; ++hook) {
    if (!(component.type->Hooks() & HookBit(static_cast<Hook>(hook)))) continue;
    // Erasing would shift the later members, spoiling their slots and making a walk in progress
    // skip one. RunFrameHook closes the holes before its next walk.
    hookLists[hook].members[component.hookSlots[hook]] = nullptr;
    hookLists[hook].hasHoles = true;
  }
}

void Lifecycle::RunStarts() {
  // A Start may enable further components; the loop goes on until they have started too.
  while (!awaitingStart.empty()) {
    for (const Ref<Component>& component : std::exchange(awaitingStart, {})) {
      component->awaitingStart = false;
      // Switched off before its turn, it loses its place; the next Enable queues it again, as the
      // flag is already cleared.
      if (!component->running) continue;
      // Set before the call, so that a component that switches itself off and on within Start is
      // enlisted instead of queued for a second Start.
      component->started = true;
      CallHook(*component, &Component::Start, "Start");
      if (component->running) Enlist(*component);
    }
  }
}

void Lifecycle::RunFrameHook(Hook hook) {
  HookList& list = hookLists[static_cast<int>(hook)];
  // For example, A, hole, C becomes A, C, and the slot of C goes from 2 to 1.
  if (std::exchange(list.hasHoles, false)) {
    std::erase(list.members, nullptr);
    int32_t slot = 0;
    for (Component* member : list.members) member->hookSlots[static_cast<int>(hook)] = slot++;
  }
  // The count is fixed at the outset, so members that join during the walk wait for the next one.
  // Indices stay valid when such a join reallocates the vector.
  for (size_t index = 0, count = list.members.size(); index < count; ++index) {
    if (Component* member = list.members[index]) CallHook(*member, list.method, list.name);
  }
}

void Lifecycle::RunQuitHooks() {
  for (const Weak<Component>& component : FindAllInScene<Component>()) {
    // An OnQuit hook that ran earlier may have destroyed this one.
    if (component) CallHook(*component, &Component::OnQuit, "OnQuit");
  }
}

void Lifecycle::DestroyLater(SceneObject& object, float delay) {
  if (delay > 0) {
    timedDestructions.push_back({Time::PreciseNow() + delay, &object, nullptr});
  } else if (!std::exchange(object.doomed, true)) {
    doomedObjects.push_back(&object);
  }
}

void Lifecycle::DestroyLater(Component& component, float delay) {
  if (delay > 0) {
    timedDestructions.push_back({Time::PreciseNow() + delay, nullptr, &component});
  } else {
    // Queuing a component twice does no harm: DestroyNow returns at once when it is already dying.
    doomedComponents.push_back(&component);
  }
}

void Lifecycle::FlushDestruction() {
  std::erase_if(timedDestructions, [](const TimedDestruction& timed) {
    if (!Time::HasReached(Time::PreciseNow(), timed.dueTime)) return false;
    Destroy(timed.object);
    Destroy(timed.component);
    return true;
  });
  // Last hooks can doom more components and objects, so rounds go on until both queues are empty.
  while (!doomedComponents.empty() || !doomedObjects.empty()) {
    // Those that wait for their turn are still leaving for whoever asks from the last hooks of the others.
    const std::vector<Ref<Component>> going = std::exchange(doomedComponents, {});
    const auto* earlier = std::exchange(goingComponents, &going);
    for (const Ref<Component>& component : going) DestroyNow(*component);
    goingComponents = earlier;
    DestroyNow(std::exchange(doomedObjects, {}));
  }
}

// Looks in the queue and also in the batch under way, which has already left the queue. With A and
// B in one batch, a question about B from A's OnDestroy finds B only in that batch.
bool Lifecycle::IsDoomed(const Component& component) {
  const auto isIt = [&](const Ref<Component>& doomed) { return doomed.Get() == &component; };
  return component.dying || std::ranges::any_of(doomedComponents, isIt) ||
         (goingComponents && std::ranges::any_of(*goingComponents, isIt));
}

bool IsLeaving(const Component& component) {
  if (Lifecycle::IsDoomed(component)) return true;
  // A marked ancestor takes the component with it, even though the component itself is not dying
  // yet.
  for (const SceneObject* at = component.Object().Get(); at; at = at->ParentPointer()) {
    if (at->IsMarkedForDestruction() || at->IsBeingDestroyed()) return true;
  }
  return false;
}

void Lifecycle::DestroyNow(std::vector<Ref<SceneObject>> objects) {
  Components affected;
  // An object listed together with its ancestor is visited twice, but its hooks run once, since
  // the first visit clears running and created.
  for (const Ref<SceneObject>& object : objects) {
    affected.clear();
    MarkDying(*object, affected);
    RunLastHooks(affected);
  }

  // Each list of siblings is closed up once, however many of its members go.
  std::unordered_set<std::vector<Ref<SceneObject>>*> siblingLists;
  std::vector<SceneObject*> parents;
  for (const Ref<SceneObject>& object : objects) {
    // Already buried along with an ancestor from the same list.
    if (object->buried) continue;
    // Must be read before Bury, which clears the parent and the scene.
    auto* siblings = object->Siblings();
    if (siblings && siblingLists.insert(siblings).second && object->parent) parents.push_back(object->parent);
    Bury(*object, graveyard);
  }
  for (auto* siblings : siblingLists) {
    std::erase_if(*siblings, [](const Ref<SceneObject>& sibling) { return sibling->buried; });
  }
  for (SceneObject* parent : parents) parent->NotifyChildrenChanged();
}

void Lifecycle::DestroyNow(Component& component) {
  if (component.dying) return;
  // Keeps the component alive when its object's list, perhaps the last other holder, lets go of
  // it.
  const Ref<Component> held = &component;
  RunLastHooks({&held, 1});
  if (SceneObject* object = component.object.Get()) std::erase(object->components, held);
  component.MarkDestroyed();
  graveyard.push_back(held);
}

// From here on SpreadActivity and Synchronize pass these objects over, so no last hook can bring
// them back to life.
void Lifecycle::MarkDying(SceneObject& object, Components& affected) {
  object.dying = true;
  affected.insert(affected.end(), object.components.begin(), object.components.end());
  for (const Ref<SceneObject>& child : object.children) MarkDying(*child, affected);
}

// Works in three passes, so that each component is marked dying before the first hook runs, and
// all OnDisable calls precede the first OnDestroy.
void Lifecycle::RunLastHooks(std::span<const Ref<Component>> components) {
  for (const Ref<Component>& component : components) component->dying = true;
  for (const Ref<Component>& component : components) {
    component->StopAllRoutines();
    if (component->running) Disable(*component);
  }
  for (const Ref<Component>& component : components) {
    // OnDestroy answers OnCreate: a component that was never created gets neither.
    if (std::exchange(component->created, false)) CallHook(*component, &Component::OnDestroy, "OnDestroy");
  }
}

// Takes a tree apart without running hooks. Everything goes into the remains before the lists are
// cleared, so nothing is freed while the recursion still works on it.
void Lifecycle::Bury(SceneObject& object, Remains& remains) {
  if (std::exchange(object.buried, true)) return;
  remains.push_back(&object);
  for (const Ref<SceneObject>& child : object.children) Bury(*child, remains);
  for (const Ref<Component>& component : object.components) {
    component->dying = true;
    component->MarkDestroyed();
    remains.push_back(component);
  }
  object.children.clear();
  object.components.clear();
  object.parent = nullptr;
  object.scene = nullptr;
  object.active = false;
  object.dying = true;
  object.MarkDestroyed();
}

// The remains are local, so whatever nobody else holds is freed on return instead of waiting in
// the graveyard.
void Lifecycle::Discard(SceneObject& root) {
  Remains remains;
  Bury(root, remains);
}

// Swapping first leaves the graveyard empty and usable while destructors run; whatever they add to
// it is released in another round.
void Lifecycle::ReleaseDestroyed() {
  while (!graveyard.empty()) Remains().swap(graveyard);
}

void HoldOff(Component& component, bool held) {
  std::erase_if(heldOff, [](const Weak<Component>& each) { return !each; });
  const auto at = std::ranges::find_if(heldOff, [&](const Weak<Component>& each) { return each.Get() == &component; });
  // Nothing to do if it is already as asked. Holds are not counted, so one release ends any number
  // of them.
  if (held == (at != heldOff.end())) return;
  if (held) {
    heldOff.emplace_back(&component);
  } else {
    heldOff.erase(at);
  }
  Lifecycle::Synchronize(component);
}

bool IsHeldOff(const Component& component) {
  return std::ranges::any_of(heldOff, [&](const Weak<Component>& each) { return each.Get() == &component; });
}

// Runs no hooks itself, so the scenes have to be unloaded first, as World::Reset does.
void Lifecycle::Reset() {
  heldOff.clear();
  for (HookList& list : hookLists) list.members.clear();
  awaitingStart.clear();
  doomedObjects.clear();
  doomedComponents.clear();
  timedDestructions.clear();
  ReleaseDestroyed();
}

}  // namespace pelluna
