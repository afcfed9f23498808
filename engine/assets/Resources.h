#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/object/Ref.h"
#include "engine/scene/Asset.h"

namespace pelluna {

class Bundle;

/// The assets that ship with the program, by their path under content/resources without the
/// extension, ignoring case. A path is only ever looked up in an index, so it may come from anyone.
class Resources {
 public:
  /// None when there is no such asset of that class. Throws ContentError when it is faulty.
  template <class T>
  static Ref<T> Load(std::string_view path) {
    return Load(path, typeid(T)).template As<T>();
  }
  static Ref<Asset> Load(std::string_view path, std::type_index type);

  /// Every asset of that class in a folder and below it, ordered by path.
  template <class T>
  static std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> assets;
    for (const std::string& path : PathsIn(folder, typeid(T))) assets.push_back(Load<T>(path));
    return assets;
  }
  static std::vector<std::string> PathsIn(std::string_view folder, std::type_index type);

  /// Lets go of loaded assets; those that are still in use stay shared.
  static void ReleaseUnused();

  /// Makes a bundle the built-in one, whose scenes can then be loaded by name. None unmounts.
  static void Mount(Ref<Bundle> bundle);
  /// Mounts what the content builder wrote into `folder`. Throws IoError or FormatError.
  static void MountBuilt(const std::string& folder);
  static Ref<Bundle> Mounted();
};

}  // namespace pelluna
