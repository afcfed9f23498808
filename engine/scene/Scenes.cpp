/*
 * Keeps the list of loaded scenes and brings template content into the world. Load only queues a
 * request; AdvanceLoads moves each one from reading to Apply, while LoadNow goes straight to
 * Apply. Apply clones the content, unloads the old scenes if it replaces them, links the new top
 * objects and only then activates them. All of it works on one shared State, which hooks and
 * listeners can change in the middle of a call, so loops here use copies or check the state again.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "engine/scene/internal/Cloner.h"
#include "engine/scene/internal/Lifecycle.h"

namespace pelluna {
namespace {

constexpr float kProgressWhenRead = 0.9f;
/// OnDestroy hooks may make new objects, which are destroyed in turn. This ends a chain that would not end itself.
constexpr int kMostUnloadRounds = 16;

struct State {
  Scenes::Source source;
  std::vector<Ref<Scene>> loaded;
  Ref<Scene> persistent;
  Weak<Scene> current;
  std::vector<Ref<SceneLoad>> loads;
  Event<Weak<Scene>, LoadMode> onLoaded;
};

// Never freed, so that the order of static construction and destruction does not matter.
State& TheState() {
  static State& state = *new State;
  return state;
}

Ref<Template> ReadScene(const String& name) {
  // A missing source counts like a missing scene, so callers may dereference the result unchecked.
  Ref<Template> content = TheState().source ? TheState().source(name) : nullptr;
  if (!content) throw ArgumentError("There is no scene '{}'", name);
  return content;
}

void Empty(const Scene& scene) {
  for (int round = 0; !scene.RootList().empty(); ++round) {
    // Rounds 0 to 15 each destroy the top objects present. If some are left after that, this
    // throws, and Unload leaves the scene in the loaded list.
    if (round == kMostUnloadRounds)
      throw InvalidOperationError("Objects keep appearing in '{}' as it unloads", scene.Name());
    Lifecycle::DestroyNow(scene.RootList());
  }
}

}  // namespace

void Scenes::SetSource(Source source) { TheState().source = std::move(source); }

Ref<SceneLoad> Scenes::Load(const String& name, LoadMode mode) {
  auto load = New<SceneLoad>();
  load->name = name;
  load->mode = mode;
  TheState().loads.push_back(load);
  return load;
}

Ref<SceneLoad> Scenes::Load(const Ref<Template>& content, LoadMode mode) {
  Ref<SceneLoad> load = Load(content->Name(), mode);
  // Set after queueing but before any step is taken, so Advance finds the content and does not ask
  // the source.
  load->content = content;
  return load;
}

Weak<Scene> Scenes::LoadNow(const String& name, LoadMode mode) { return Apply(name, *ReadScene(name), mode); }

Weak<Scene> Scenes::LoadNow(const Ref<Template>& content, LoadMode mode) {
  return Apply(content->Name(), *content, mode);
}

bool Scenes::IsLoading() { return !TheState().loads.empty(); }

void Scenes::AdvanceLoads() {
  // Walks a copy, because hooks run by a load may call Load and grow the list. Such a new load
  // takes its first step in the next call.
  for (const Ref<SceneLoad>& load : std::vector(TheState().loads)) {
    try {
      Advance(*load);
    } catch (...) {
      const std::string message = CaughtFailureMessage();
      Log::Error("The scene '{}' could not be loaded: {}", load->name, message);
      // Marks the failed load for removal below, so it is not tried again, and the loads after it
      // still get their turn.
      load->done = true;
      load->finished.Reject(message);
    }
  }
  std::erase_if(TheState().loads, [](const Ref<SceneLoad>& load) { return load->done; });
}

void Scenes::Advance(SceneLoad& load) {
  // Progress 0 means not read yet. Content at hand spends a step here too, so two loads asked for
  // together are both read in one call and applied in order in the next.
  if (load.progress == 0) {
    if (!load.content) load.content = ReadScene(load.name);
    load.progress = kProgressWhenRead;
    load.finished.ReportProgress(load.progress);
    return;
  }
  // The exchanged reference lives until Apply returns, which keeps the template alive during the
  // cloning, while the load itself holds it no longer.
  Apply(load.name, *std::exchange(load.content, nullptr), load.mode);
  // Progress and done are set before resolving, so whoever waits on the promise sees a finished
  // load.
  load.progress = 1;
  load.done = true;
  load.finished.Resolve();
}

Weak<Scene> Scenes::Apply(const String& name, const Template& content, LoadMode mode) {
  // Cloned before anything is unloaded, so a failure to clone leaves the loaded scenes in place.
  const Ref<SceneObject> holder = Cloner::Clone(*content.Root());
  const auto scene = New<Scene>(name);
  if (mode == LoadMode::Replace) {
    while (!TheState().loaded.empty()) Unload(TheState().loaded.back());
    // Set before any hook of the new objects runs, so top objects they create land in this scene.
    // An additive load leaves the current scene as it is.
    TheState().current = scene;
    Time::state.sceneLoadedAt = Time::state.scaled;
  }
  TheState().loaded.push_back(scene);

  // The holder only carries the tree and gives up its children here. This list also keeps them
  // alive if a hook destroys one during the activation.
  const std::vector<Ref<SceneObject>> roots = std::exchange(holder->children, {});
  // Attach runs no hooks, so all top objects are linked before the first hook can look for
  // another.
  for (const Ref<SceneObject>& root : roots) root->Attach(nullptr, scene.Get());
  Lifecycle::UpdateActivity(roots);
  Log::Info("Loaded the scene {}", name);
  TheState().onLoaded.Raise(scene, mode);
  return scene;
}

void Scenes::Unload(const Weak<Scene>& scene) {
  // Holds the scene to the end, since erasing it from the list may drop its last other owner.
  const Ref<Scene> held = scene;
  if (!held) return;
  // Emptied while still listed, so OnDestroy hooks can find the scene.
  Empty(*held);
  std::erase(TheState().loaded, held);
  if (TheState().current == held) TheState().current = nullptr;
}

Weak<Scene> Scenes::Current() {
  State& state = TheState();
  if (!state.current) {
    // The nameless scene joins the loaded ones, so a replacing load unloads it like any other.
    if (state.loaded.empty()) state.loaded.push_back(New<Scene>(""));
    state.current = state.loaded.front();
  }
  return state.current;
}

void Scenes::SetCurrent(const Weak<Scene>& scene) { TheState().current = scene; }

std::vector<Weak<Scene>> Scenes::Loaded() { return {TheState().loaded.begin(), TheState().loaded.end()}; }

Weak<Scene> Scenes::Find(std::string_view name) {
  // Scenes loaded twice under one name are told apart only by order: the earliest wins.
  for (const Ref<Scene>& scene : TheState().loaded) {
    if (scene->Name().View() == name) return scene;
  }
  return nullptr;
}

Weak<Scene> Scenes::Persistent() {
  if (!TheState().persistent) TheState().persistent = New<Scene>("Persistent");
  return TheState().persistent;
}

std::vector<Weak<SceneObject>> Scenes::AllRoots() {
  std::vector<Weak<SceneObject>> roots;
  const auto add = [&](const Scene& scene) {
    roots.insert(roots.end(), scene.RootList().begin(), scene.RootList().end());
  };
  for (const Ref<Scene>& scene : TheState().loaded) add(*scene);
  // Tests the field instead of calling Persistent, which would create the scene just to list it.
  if (TheState().persistent) add(*TheState().persistent);
  return roots;
}

Event<Weak<Scene>, LoadMode>& Scenes::OnLoaded() { return TheState().onLoaded; }

void Scenes::UnloadEverything() {
  State& state = TheState();
  // Hooks of persistent objects may put new objects into loaded scenes and the other way round, so
  // both are emptied again until nothing is left or the rounds run out.
  for (int round = 0; round < kMostUnloadRounds && !AllRoots().empty(); ++round) {
    while (!state.loaded.empty()) Unload(state.loaded.back());
    Unload(state.persistent);
  }
}

void Scenes::Reset() {
  // The source is kept, so scenes can be loaded by name again afterwards.
  State& state = TheState();
  state.loads.clear();
  state.loaded.clear();
  state.persistent = nullptr;
  state.onLoaded.Clear();
}

}  // namespace pelluna
