#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/data/Bytes.h"
#include "core/object/Ref.h"
#include "engine/assets/AssetContext.h"
#include "engine/assets/ContentValue.h"
#include "engine/scene/Asset.h"

namespace pelluna {

/// How content files become assets of one class. The module that owns the class registers it:
///
///     const AssetKindRegistration kMaterials({.name = "material",
///                                             .type = typeid(Material),
///                                             .extensions = {".material.yaml"},
///                                             .fromValue = &ReadMaterial});
///
/// The content builder checks a file by loading it, so a loader throws on whatever is wrong and
/// needs neither a GPU nor a sound device. Two kinds may share an extension (a picture is both a
/// texture and a sprite); the class that is asked for decides. The loaded asset is named after its
/// file, and is shared by everyone who asks for it while it lives.
struct AssetKind {
  /// As shown in errors and in the delivery manifest.
  std::string name;
  std::type_index type;
  /// In lower case, with the first dot: ".png", ".mesh.yaml".
  std::vector<std::string> extensions;

  /// Reads a YAML file, or a map or list written in place of a path.
  std::function<Ref<Asset>(const ContentValue&, AssetContext&)> fromValue = nullptr;
  /// Reads any other file. The second argument is its extension.
  std::function<Ref<Asset>(const Bytes&, std::string_view, AssetContext&)> fromBytes = nullptr;
  /// Reads a text that is the path of no file (`mesh: sphere`, `material: red`). It gives none for
  /// a text that it does not know.
  std::function<Ref<Asset>(const ContentValue&, AssetContext&)> fromShorthand = nullptr;
  /// Further checks that only the builder runs, for kinds that put work off until first use.
  std::function<void(Asset&)> check = nullptr;

  bool Reads(std::string_view path) const;

  static const std::vector<const AssetKind*>& All();
  /// Null when no kind makes that class.
  static const AssetKind* Of(std::type_index type);
  /// The longest registered extension that the path ends in; empty when there is none.
  static std::string_view ExtensionOf(std::string_view path);
  /// The kinds that read a file.
  static std::vector<const AssetKind*> ForFile(std::string_view path);
};

struct AssetKindRegistration {
  explicit AssetKindRegistration(AssetKind kind);
};

}  // namespace pelluna
