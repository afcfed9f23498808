/*
 * Indexes content files by folded path, and reads, parses and loads each one only when it is asked
 * for. AssetLoader fills the per-class cache in each File. Open also enters the bundle in a
 * process-wide list of weak references, which LoadScene searches before the built-in resources
 * without keeping any bundle alive.
 */
#include "engine/assets/Bundle.h"

#include <utility>

#include "engine/assets/AssetKind.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/ContentPath.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"

namespace pelluna {
namespace {

std::vector<Weak<Bundle>> openBundles;

bool HasName(const Bundle::File& file, const std::string& foldedName) {
  return ContentPath::Fold(ContentPath::Name(file.Path())) == foldedName;
}

}  // namespace

Bundle::File::File(std::string path, std::function<Bytes()> read) : path(std::move(path)), read(std::move(read)) {}

const Bytes& Bundle::File::Contents() {
  if (!contents) {
    // If `read` throws, it is still there for another try. After success it is dropped, along with
    // whatever it captured.
    contents = read();
    read = nullptr;
  }
  return *contents;
}

const ContentValue& Bundle::File::Document() {
  if (!document) document = BundleFormat::UnpackValue(Contents(), path);
  return *document;
}

Ref<Bundle> Bundle::Open(ByteView bytes) {
  Ref<Bundle> bundle = New<Bundle>();
  bundle->AddPacked(bytes);
  // Has to follow AddPacked, which sets the main path.
  bundle->SetName(String(bundle->MainName()));
  std::erase_if(openBundles, [](const Weak<Bundle>& other) { return !other; });
  // The front is the latest, the order in which LoadScene searches.
  openBundles.insert(openBundles.begin(), bundle);
  return bundle;
}

Ref<Asset> Bundle::Load(std::string_view name, std::type_index type) {
  File* file = FindAsset(name, type);
  // A file is found only when the class has a kind, so Of cannot give null here.
  return file ? AssetLoader(*this).LoadFile(*file, *AssetKind::Of(type)) : nullptr;
}

Bundle::File* Bundle::FindAsset(std::string_view name, std::type_index type) {
  const AssetKind* kind = AssetKind::Of(type);
  std::string folded = ContentPath::Fold(name);
  auto suits = [&](const File& file) { return HasName(file, folded) && kind->Reads(file.Path()); };
  if (!kind) return nullptr;

  // The main file comes first, so that a file of the same name in an earlier folder does not hide
  // it.
  if (File* main = Find(mainPath); main && suits(*main)) return main;
  for (File* file : Files()) {
    if (suits(*file)) return file;
  }
  return nullptr;
}

std::string_view Bundle::MainName() const { return ContentPath::Name(mainPath); }

// The main path stays, so MainName still answers; the next file added becomes the main one.
void Bundle::Unload() { files.clear(); }

void Bundle::ReleaseUnused() {
  for (auto& [path, file] : files) {
    // The weak reference remains, so an asset in use is found again rather than loaded twice.
    for (auto& [type, loaded] : file.loaded) loaded.held = nullptr;
  }
}

void Bundle::Add(std::string path, std::function<Bytes()> read) {
  // The first file added is the main one, which makes the order of entries in a packed bundle
  // matter. `path` is moved from below, so it is copied here.
  if (files.empty()) mainPath = path;
  std::string key = ContentPath::Fold(path);
  // Replacing a file also drops its cached contents, document and assets.
  files.insert_or_assign(key, File(std::move(path), std::move(read)));
}

void Bundle::AddPacked(ByteView bytes) {
  for (BundleFormat::Entry& entry : BundleFormat::Unpack(bytes)) {
    // Moves the bytes out and so works only once, which is enough because File::Contents keeps the
    // result.
    Add(entry.path, [contents = std::move(entry.contents)]() mutable { return std::move(contents); });
  }
}

Bundle::File* Bundle::Find(std::string_view path) {
  auto found = files.find(ContentPath::Fold(path));
  return found == files.end() ? nullptr : &found->second;
}

std::vector<Bundle::File*> Bundle::Files() {
  std::vector<File*> all;
  for (auto& [path, file] : files) all.push_back(&file);
  return all;
}

Ref<Asset> Bundle::LoadScene(std::string_view name) {
  std::vector<Weak<Bundle>> bundles = openBundles;
  bundles.push_back(Resources::Mounted());
  for (const Weak<Bundle>& bundle : bundles) {
    // Bundles that have died since they were opened are skipped.
    if (File* file = bundle ? bundle->FindScene(name) : nullptr) {
      return AssetLoader(*bundle).LoadFile(*file, *AssetKind::Of(typeid(Template)));
    }
  }
  return nullptr;
}

Bundle::File* Bundle::FindScene(std::string_view name) {
  std::string folded = ContentPath::Fold(name);
  // The slash makes the whole name count: "hall" finds "scenes/hall.yaml" but not
  // "scenes/townhall.yaml".
  std::string ending = "/" + folded + ".yaml";
  for (auto& [key, file] : files) {
    if (key.ends_with(ending) && ContentPath::IsScene(file.Path())) return &file;
  }
  return nullptr;
}

}  // namespace pelluna
