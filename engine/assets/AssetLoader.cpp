/*
 * Turns content files and values written in place into assets, and follows what they refer to.
 * Load resolves a value to a file, a shorthand or an inline asset; LoadFile caches per file and
 * class; Read picks the reader. Readers call back into Load, so `current` describes the innermost
 * file and Nested restores it on the way out. Templates are entered in the cache before they are
 * built, which lets them refer to each other.
 */
#include "engine/assets/AssetLoader.h"

#include <algorithm>
#include <utility>

#include "engine/assets/ContentPath.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/tree/TreeBuilder.h"
#include "engine/scene/Template.h"

namespace pelluna {
namespace {

// Load and LoadFile each take a step, so a value that names a file by path uses two of these.
constexpr int kLongestChain = 128;

std::vector<Ref<Asset>> pinned;

// It has no reader functions, because Read and Load build templates themselves.
const AssetKindRegistration kTemplates({.name = "template", .type = typeid(Template), .extensions = {".yaml"}});

const AssetKindRegistration kTexts({.name = "text",
                                    .type = typeid(TextAsset),
                                    .extensions = {".json", ".xml", ".txt", ".csv", ".bytes"},
                                    .fromBytes = [](const Bytes& bytes, std::string_view, AssetContext&) -> Ref<Asset> {
                                      return New<TextAsset>(ToText(bytes));
                                    }});

bool IsTemplate(const AssetKind& kind) { return kind.type == typeid(Template); }

}  // namespace

/// One step further down a chain of assets that use each other.
class AssetLoader::Nested {
 public:
  // The limit is tested before anything changes: when a constructor throws, its destructor does
  // not run to undo the change.
  Nested(AssetLoader& loader, const SourcePlace& place) : loader(loader), outer(loader.current) {
    if (outer.depth >= kLongestChain) throw ContentError(place, "an asset contains itself");
    ++loader.current.depth;
  }
  // Puts back path, budget and depth together, also when an exception passes through.
  ~Nested() { loader.current = outer; }

 private:
  AssetLoader& loader;
  Reading outer;
};

Ref<Asset> AssetLoader::LoadFile(Bundle::File& file, const AssetKind& kind) {
  Bundle::File::Loaded& loaded = file.loaded[kind.type];
  if (loaded.shared) {
    // Templates that refer to each other would never be freed; pinned ones are taken apart.
    if (loaded.unfinished) Pin(loaded.shared);
    // `held` is set again because ReleaseUnused may have cleared it while somebody else kept the
    // asset alive.
    return loaded.held = loaded.shared;
  }

  SourcePlace place = SourcePlace::Of(file.Path());
  Nested nested(*this, place);
  // Each file counts against its own budget; Nested brings back that of the referring file.
  ExpansionBudget budget;
  current.path = &file.Path();
  current.budget = &budget;
  try {
    Ref<Asset> asset = ContentError::At(place, [&] { return Read(file, kind); });
    asset->SetName(String(ContentPath::Name(file.Path())));
    // Also replaces the unfinished entry that Read made for a template, so later users no longer
    // pin it.
    loaded = {asset, asset};
    return asset;
  } catch (...) {
    // Without this, a half-built template that is still referenced would be handed out as if it
    // had loaded.
    loaded = {};
    throw;
  }
}

Ref<Asset> AssetLoader::Read(Bundle::File& file, const AssetKind& kind) {
  if (IsTemplate(kind)) {
    auto made = New<Template>(String(ContentPath::Name(file.Path())));
    // Entered before the tree is built, so that a reference back to this file finds the template
    // instead of loading it again without end. `held` stays empty until LoadFile sees the build
    // succeed.
    file.loaded[kind.type] = {made, nullptr, true};
    BuildTree(*made->Root(), file.Document(), *this);
    return made;
  }
  if (ContentPath::IsYaml(file.Path())) return kind.fromValue(file.Document(), *this);
  return kind.fromBytes(file.Contents(), AssetKind::ExtensionOf(file.Path()), *this);
}

Ref<Asset> AssetLoader::LoadPath(std::string_view path, const AssetKind& kind) {
  Bundle::File* file = FindFile(path, kind);
  return file ? LoadFile(*file, kind) : nullptr;
}

// Tries the kind's extensions in their registered order, and the first file that fits wins.
Bundle::File* AssetLoader::FindFile(std::string_view path, const AssetKind& kind) {
  Ref<Bundle> builtIn = Resources::Mounted();
  for (const std::string& extension : kind.extensions) {
    std::string candidate = std::string(path) + extension;
    if (observer && current.path) observer->OnLookUp(*current.path, candidate);
    // A built-in resource means the same to everyone, whatever a bundle brings along.
    bool shared = builtIn && ContentPath::Fold(candidate).starts_with(ContentPath::kResources);
    Bundle::File* file = (shared ? *builtIn : bundle).Find(candidate);
    // A found file may belong to a longer extension: "Rock.mesh" with ".yaml" finds
    // "Rock.mesh.yaml", which the template kind must not read if ".mesh.yaml" is registered.
    if (file && kind.Reads(file->Path())) return file;
  }
  return nullptr;
}

Ref<Asset> AssetLoader::Load(const ContentValue& value, std::type_index type) {
  if (value.IsNothing() || (value.IsText() && value.text == "none")) return nullptr;
  // The base class has no kind of its own, so the file decides what is made.
  if (type == typeid(Asset)) return LoadAny(value);
  const AssetKind* kind = AssetKind::Of(type);
  if (!kind) value.Fail("content cannot make an asset of this field's class");

  // Values nested in place never pass through LoadFile, so their depth is counted here.
  Nested nested(*this, value.place);
  return ContentError::At(value.place, [&]() -> Ref<Asset> {
    if (value.IsText()) {
      Ref<Asset> asset = LoadPath(ContentPath::Resolve(value.text, value.place.File()), *kind);
      // Tried only after the path, so a file wins over a shorthand of the same text.
      if (!asset && kind->fromShorthand) asset = kind->fromShorthand(value, *this);
      if (!asset) value.Fail(fmt::format("there is no {} \"{}\"", kind->name, value.text));
      return asset;
    }
    // An inline tree is named after the key it stands under and is not cached: each load of the
    // value makes a new one.
    if (IsTemplate(*kind)) {
      auto made = New<Template>(String(value.key));
      BuildTree(*made->Root(), value, *this);
      return made;
    }
    if (!kind->fromValue) value.Fail(fmt::format("expected the path of a {}", kind->name));
    Ref<Asset> asset = kind->fromValue(value, *this);
    // Reached only by values written in place, as texts have returned above.
    if (observer && kind->check) kind->check(*asset);
    return asset;
  });
}

// Kinds are tried in name order, so where two share an extension the earlier name wins. A file
// that exists but fails to load throws and ends the search.
Ref<Asset> AssetLoader::LoadAny(const ContentValue& path) {
  std::string resolved = ContentPath::Resolve(path.AsText(), path.place.File());
  for (const AssetKind* kind : AssetKind::All()) {
    if (Ref<Asset> asset = LoadPath(resolved, *kind)) return asset;
  }
  path.Fail(fmt::format("there is no asset \"{}\"", path.text));
}

void AssetLoader::Attempt(const std::function<void()>& step) {
  if (!observer) return step();
  const std::string& user = *current.path;
  try {
    // At turns other standard exceptions into ContentError, so the catch below sees those too.
    ContentError::At(SourcePlace::Of(user), step);
  } catch (const ContentError& error) {
    // A spent budget ends the whole file instead of being noted as the failure of one step.
    if (Budget().IsSpent()) throw;
    observer->OnFailure(user, error.what());
  }
}

// Gives the parsed document, not an asset. The reference belongs to the bundle's file and ends
// with Unload or when the file is replaced.
const ContentValue& AssetLoader::TemplateDocument(const ContentValue& path) {
  std::string resolved = ContentPath::Resolve(path.AsText(), path.place.File());
  Bundle::File* file = FindFile(resolved, *AssetKind::Of(typeid(Template)));
  if (!file) path.Fail(fmt::format("there is no template \"{}\"", path.text));
  return file->Document();
}

void AssetLoader::NoteClass(const TypeInfo& type) {
  if (observer) observer->OnClassUsed(*current.path, type);
}

void AssetLoader::Pin(const Ref<Asset>& asset) {
  if (std::find(pinned.begin(), pinned.end(), asset) == pinned.end()) pinned.push_back(asset);
}

// Emptying the trees breaks the cycles of references that would keep them alive. The list is
// swapped out first, so a change to `pinned` meanwhile cannot disturb the loop.
void AssetLoader::ReleasePinned() {
  for (const Ref<Asset>& asset : std::exchange(pinned, {})) {
    if (Ref<Template> tree = asset.As<Template>()) EmptyTree(*tree->Root());
  }
}

}  // namespace pelluna
