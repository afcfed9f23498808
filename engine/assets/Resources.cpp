/*
 * Serves assets by path from one mounted bundle held in a static. Until Mount has been given a
 * bundle, Load returns null and PathsIn an empty list.
 */
#include "engine/assets/Resources.h"

#include "core/object/Resets.h"
#include "core/system/Files.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/ContentPath.h"
#include "engine/assets/Palette.h"
#include "engine/scene/Scenes.h"

namespace pelluna {
namespace {

Ref<Bundle> mounted;

const Reset kReset(Reset::OnShutdown, [] { Resources::Mount(nullptr); });

}  // namespace

Ref<Asset> Resources::Load(std::string_view path, std::type_index type) {
  const AssetKind* kind = AssetKind::Of(type);
  if (!mounted || !kind) return nullptr;
  return AssetLoader(*mounted).LoadPath(std::string(ContentPath::kResources).append(path), *kind);
}

std::vector<std::string> Resources::PathsIn(std::string_view folder, std::type_index type) {
  const AssetKind* kind = AssetKind::Of(type);
  if (!mounted || !kind) return {};
  std::string prefix = std::string(ContentPath::kResources) + ContentPath::Fold(folder);
  // The closing slash keeps the folder "ui" from matching files in "uikit".
  if (!prefix.ends_with('/')) prefix += '/';

  std::vector<std::string> paths;
  for (const Bundle::File* file : mounted->Files()) {
    std::string_view path = file->Path();
    if (!ContentPath::Fold(path).starts_with(prefix) || !kind->Reads(path)) continue;
    // Without the extension and the resources prefix, the path has the form that Load takes.
    path.remove_suffix(AssetKind::ExtensionOf(path).size());
    paths.emplace_back(path.substr(ContentPath::kResources.size()));
  }
  return paths;
}

void Resources::ReleaseUnused() {
  if (mounted) mounted->ReleaseUnused();
}

void Resources::Mount(Ref<Bundle> bundle) {
  AssetLoader::ReleasePinned();
  mounted = bundle;
  Scenes::SetSource([](const String& name) { return Bundle::LoadScene(name.View()).As<Template>(); });
  // A bundle without a palette file, or no bundle at all, puts the palette back to its basics, so
  // no colours of the previous bundle remain.
  Bundle::File* palette = bundle ? bundle->Find(ContentPath::kPalette) : nullptr;
  Palette::Set(palette ? palette->Document() : ContentValue());
}

void Resources::MountBuilt(const std::string& folder) {
  Ref<Bundle> bundle = New<Bundle>();
  // Reading and unpacking come before Mount, so if either throws, the previous bundle stays
  // mounted.
  bundle->AddPacked(Files::ReadBytes(folder + "/builtin.bundle"));
  Mount(bundle);
}

Ref<Bundle> Resources::Mounted() { return mounted; }

}  // namespace pelluna
