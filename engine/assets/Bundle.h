#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/data/Bytes.h"
#include "core/object/Ref.h"
#include "engine/assets/ContentValue.h"
#include "engine/scene/Asset.h"

namespace pelluna {

/// A set of content files, and the assets that have been loaded from them. What a delivered bundle
/// does not hold itself it takes from the built-in resources.
class Bundle : public Asset {
 public:
  class File {
   public:
    File(std::string path, std::function<Bytes()> read);

    const std::string& Path() const { return path; }
    /// As stored in a bundle: a YAML file is a packed value.
    const Bytes& Contents();
    const ContentValue& Document();

   private:
    friend class AssetLoader;
    friend class Bundle;

    struct Loaded {
      Weak<Asset> shared;
      Ref<Asset> held;  ///< Until ReleaseUnused.
      bool unfinished = false;
    };

    std::string path;
    std::function<Bytes()> read;
    std::optional<Bytes> contents;
    std::optional<ContentValue> document;
    std::map<std::type_index, Loaded> loaded;
  };

  /// Throws FormatError for bytes that are no bundle. Until Unload, or until nobody holds the
  /// bundle, Scenes::Load finds its scenes by name.
  static Ref<Bundle> Open(ByteView bytes);

  /// The asset of that class whose file has this name (no folder or extension, any case); none
  /// when there is none. Throws ContentError when it is faulty.
  template <class T>
  Ref<T> Load(std::string_view name) {
    return Load(name, typeid(T)).template As<T>();
  }
  Ref<Asset> Load(std::string_view name, std::type_index type);
  /// The file that Load reads for that name and class; null when there is none.
  File* FindAsset(std::string_view name, std::type_index type);

  /// The asset that the bundle was made for; none when it is of another class.
  template <class T>
  Ref<T> LoadMain() {
    return Load(MainName(), typeid(T)).template As<T>();
  }
  std::string_view MainName() const;

  /// Empties the bundle. Assets taken from it live on for as long as they are held.
  void Unload();
  /// Lets go of loaded assets; those that are still in use stay shared.
  void ReleaseUnused();

  /// Adds or replaces a file. `read` is called when its contents are first needed.
  void Add(std::string path, std::function<Bytes()> read);
  void AddPacked(ByteView bytes);
  /// By full path, in any case; null when there is none.
  File* Find(std::string_view path);
  /// Ordered by path.
  std::vector<File*> Files();

  /// The scene of that name in the open bundles (the latest first) or the built-in one.
  static Ref<Asset> LoadScene(std::string_view name);

 private:
  File* FindScene(std::string_view name);

  std::map<std::string, File> files;  ///< By folded path.
  std::string mainPath;
};

}  // namespace pelluna
