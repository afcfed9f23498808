/*
 * Mounts a bundle of content sources for tests and puts the previous one back at the end. Files
 * from a folder are compiled through a cache that the whole process shares, while text given to
 * Add is compiled directly. Templates and single assets are then loaded from YAML against that
 * bundle.
 */
#include "tools/content/TestContent.h"

#include <map>
#include <mutex>

#include "core/system/Files.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/ContentPath.h"
#include "engine/assets/Resources.h"
#include "tools/content/Sources.h"
#include "tools/content/Yaml.h"

namespace pelluna {
namespace {

/// A source compiles to the same bytes in every test that reads it, and drawing a picture takes a while; so each is
/// compiled once a process, and again only when its bytes change.
Bytes CompileOnce(const std::string& path, Bytes source) {
  struct Compiled {
    Bytes source;
    Bytes result;
  };
  static std::mutex mutex;
  static std::map<std::string, Compiled> compiled;
  {
    const std::lock_guard lock(mutex);
    const auto found = compiled.find(path);
    if (found != compiled.end() && found->second.source == source) return found->second.result;
  }
  // Runs without the lock, so that threads can compile different files at once. Two threads may
  // compile the same one, and the later result replaces the earlier.
  Bytes result = CompileSource(path, source);
  const std::lock_guard lock(mutex);
  compiled[path] = {std::move(source), result};
  return result;
}

}  // namespace

TestContent::TestContent(const std::string& folder) : bundle(New<Bundle>()), previous(Resources::Mounted()) {
  if (!folder.empty()) {
    for (const std::string& path : ListSources(folder)) {
      // Captures by copy, as the function may run after the constructor's arguments are gone.
      bundle->Add(path, [=] { return CompileOnce(path, Files::ReadBytes(folder + "/" + path)); });
    }
  }
  Resources::Mount(bundle);
}

TestContent::~TestContent() { Resources::Mount(previous); }

void TestContent::Add(const std::string& path, const std::string& text) {
  bundle->Add(path, [=] { return CompileSource(path, ToBytes(text)); });
  if (path == ContentPath::kPalette) Resources::Mount(bundle);
}

Ref<Template> TestContent::MakeTemplate(const std::string& yaml) {
  Add("Root.yaml", yaml);
  return AssetLoader(*bundle).LoadPath("Root", *AssetKind::Of(typeid(Template))).As<Template>();
}

Weak<SceneObject> TestContent::Instantiate(const std::string& yaml, const Weak<SceneObject>& parent) {
  Ref<Template> made = MakeTemplate(yaml);
  // The namespace is needed, because the member of the same name hides the free function.
  Weak<SceneObject> instance = pelluna::Instantiate(made, parent);
  instance->SetName(made->Root()->Name());
  return instance;
}

Ref<Asset> TestContent::MakeAsset(const std::string& yaml, std::type_index type) {
  return AssetLoader(*bundle).Load(ParseYaml(yaml), type);
}

}  // namespace pelluna
