/*
 * Folds, splits and resolves content paths as plain text, without looking at a disk. What counts
 * as an extension comes from the registered asset kinds, so Name and IsScene need those to be
 * registered first.
 */
#include "engine/assets/ContentPath.h"

#include "engine/assets/AssetKind.h"

namespace pelluna::ContentPath {
namespace {

// A path without a slash has an empty parent, so further "../" steps stay at the root.
std::string_view Parent(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == path.npos ? "" : path.substr(0, slash);
}

}  // namespace

std::string Fold(std::string_view path) {
  std::string folded(path);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

std::string_view Name(std::string_view path) {
  // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
  std::string_view file = path.substr(path.rfind('/') + 1);
  file.remove_suffix(AssetKind::ExtensionOf(file).size());
  return file;
}

std::string Resolve(std::string_view written, std::string_view from) {
  if (written.starts_with('/')) return std::string(written.substr(1));
  if (!written.starts_with("./") && !written.starts_with("../")) {
    return std::string(kResources).append(written);
  }
  std::string_view folder = Parent(from);
  if (written.starts_with("./")) written.remove_prefix(2);
  // From "scenes/town/Hall.yaml", "../A" gives "scenes/A" and "../../A" gives "A".
  for (; written.starts_with("../"); written.remove_prefix(3)) folder = Parent(folder);
  return std::string(folder).append(folder.empty() ? "" : "/").append(written);
}

bool IsYaml(std::string_view path) { return Fold(path).ends_with(".yaml"); }

// Folders count as well as files: "scenes/_parts/Door.yaml" is a piece.
bool IsPiece(std::string_view path) { return !path.starts_with(kResources) && path.find("/_") != path.npos; }

bool IsScene(std::string_view path) {
  bool inSceneFolder =
      path.starts_with("scenes/") || path.starts_with("gallery/") || path.starts_with("delivered/scenes/");
  // The longest extension must be ".yaml" itself, which leaves out files such as
  // "scenes/Red.material.yaml" when that longer one is registered.
  return inSceneFolder && !IsPiece(path) && AssetKind::ExtensionOf(path) == ".yaml";
}

}  // namespace pelluna::ContentPath
