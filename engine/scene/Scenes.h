#pragma once

#include <functional>
#include <vector>

#include "core/async/Promise.h"
#include "core/object/Event.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace pelluna {

enum class LoadMode { Replace, Additive };

/// A scene load that was asked for.
class SceneLoad final : public Counted {
 public:
  /// 0 to 1.
  float Progress() const { return progress; }
  /// True also after a failure.
  bool IsDone() const { return done; }
  /// Resolves when the scene's objects are created and enabled, before they start. Rejects if it cannot be loaded.
  Promise<> Finished() const { return finished.GetPromise(); }

 private:
  friend class Scenes;

  String name;
  LoadMode mode = LoadMode::Replace;
  Ref<Template> content;
  Deferred<> finished;
  float progress = 0;
  bool done = false;
};

/// The loaded scenes. The content of a scene is a template whose root's children become the scene's top objects.
class Scenes {
 public:
  /// Gives the content of the scene with this name. Gives null or throws if there is none.
  using Source = std::function<Ref<Template>(const String& name)>;
  static void SetSource(Source source);

  /// Reads the scene in the next frame and brings it in at the start of the one after. Loads apply in the order in
  /// which they were asked for. One that fails changes nothing.
  static Ref<SceneLoad> Load(const String& name, LoadMode mode = LoadMode::Replace);
  /// The same for content that is at hand. The scene takes the template's name.
  static Ref<SceneLoad> Load(const Ref<Template>& content, LoadMode mode = LoadMode::Replace);
  /// Loads inside the call, and throws if it cannot. For start-up and tests.
  static Weak<Scene> LoadNow(const String& name, LoadMode mode = LoadMode::Replace);
  static Weak<Scene> LoadNow(const Ref<Template>& content, LoadMode mode = LoadMode::Replace);
  static bool IsLoading();
  /// Destroys the scene and its objects inside the call.
  static void Unload(const Weak<Scene>& scene);

  /// Where new top objects go: the scene of the last replacing load. Before any, an empty scene without a name.
  static Weak<Scene> Current();
  static void SetCurrent(const Weak<Scene>& scene);
  /// In the order of loading, without the persistent scene.
  static std::vector<Weak<Scene>> Loaded();
  static Weak<Scene> Find(std::string_view name);
  /// Holds the objects that survive replacing loads.
  static Weak<Scene> Persistent();
  /// The top objects of every loaded scene, then those of the persistent one.
  static std::vector<Weak<SceneObject>> AllRoots();

  /// Raised after a scene's objects are created and enabled, before they start.
  static Event<Weak<Scene>, LoadMode>& OnLoaded();

 private:
  friend class World;

  static Weak<Scene> Apply(const String& name, const Template& content, LoadMode mode);
  static void Advance(SceneLoad& load);
  static void AdvanceLoads();
  static void UnloadEverything();
  static void Reset();
};

}  // namespace pelluna
