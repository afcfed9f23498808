/*
 * Keeps one process-wide table of asset kinds and answers which kind makes a class and which kinds
 * read a path. Registration objects fill the table, and the lookups walk it in name order. A path
 * is matched by the longest known extension it ends in, so a kind with a shorter one does not read
 * it.
 */
#include "engine/assets/AssetKind.h"

#include <algorithm>
#include <deque>

#include "engine/assets/ContentPath.h"

namespace pelluna {
namespace {

// A local static exists from its first use, so registrations may run before this file's own
// statics are set up.
std::vector<const AssetKind*>& Kinds() {
  static std::vector<const AssetKind*> kinds;
  return kinds;
}

}  // namespace

bool AssetKind::Reads(std::string_view path) const {
  return std::find(extensions.begin(), extensions.end(), ExtensionOf(path)) != extensions.end();
}

const std::vector<const AssetKind*>& AssetKind::All() { return Kinds(); }

const AssetKind* AssetKind::Of(std::type_index type) {
  for (const AssetKind* kind : Kinds()) {
    if (kind->type == type) return kind;
  }
  return nullptr;
}

// With ".yaml" and ".mesh.yaml" registered, "Rock.Mesh.yaml" gives ".mesh.yaml". The view points
// into the registered kind, not into `path` or the folded copy.
std::string_view AssetKind::ExtensionOf(std::string_view path) {
  std::string folded = ContentPath::Fold(path);
  std::string_view longest;
  for (const AssetKind* kind : Kinds()) {
    for (const std::string& extension : kind->extensions) {
      if (extension.size() > longest.size() && folded.ends_with(extension)) longest = extension;
    }
  }
  return longest;
}

std::vector<const AssetKind*> AssetKind::ForFile(std::string_view path) {
  std::vector<const AssetKind*> readers;
  for (const AssetKind* kind : Kinds()) {
    if (kind->Reads(path)) readers.push_back(kind);
  }
  return readers;
}

AssetKindRegistration::AssetKindRegistration(AssetKind kind) {
  // A deque does not move its elements when it grows at the end, so the pointers in the table stay
  // valid.
  static std::deque<AssetKind> storage;
  const AssetKind* added = &storage.emplace_back(std::move(kind));
  // Ordered by name, so that nothing depends on the order in which modules were linked.
  auto later =
      std::find_if(Kinds().begin(), Kinds().end(), [&](const AssetKind* other) { return other->name > added->name; });
  Kinds().insert(later, added);
}

}  // namespace pelluna
