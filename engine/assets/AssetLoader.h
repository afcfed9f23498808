#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetContext.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/tree/Parameters.h"

namespace pelluna {

class TypeInfo;

/// Told what loading a file involves. With one, loading goes on after a failure.
class LoadObserver {
 public:
  /// `path` need not exist: that it does not may matter as well.
  virtual void OnLookUp(const std::string& user, const std::string& path) = 0;
  virtual void OnClassUsed(const std::string& user, const TypeInfo& type) = 0;
  virtual void OnFailure(const std::string& user, std::string_view message) = 0;

 protected:
  ~LoadObserver() = default;
};

/// Loads one asset of a bundle, with all that it refers to.
class AssetLoader final : public AssetContext {
 public:
  explicit AssetLoader(Bundle& bundle, LoadObserver* observer = nullptr) : bundle(bundle), observer(observer) {}

  Ref<Asset> LoadFile(Bundle::File& file, const AssetKind& kind);
  /// `path` has no extension. None when there is no such file.
  Ref<Asset> LoadPath(std::string_view path, const AssetKind& kind);

  using AssetContext::Load;
  Ref<Asset> Load(const ContentValue& value, std::type_index type) override;
  void Attempt(const std::function<void()>& step) override;

  // For building trees.

  const ContentValue& TemplateDocument(const ContentValue& path);
  void NoteClass(const TypeInfo& type);
  ExpansionBudget& Budget() { return *current.budget; }
  /// Keeps an asset for as long as the built-in resources stay mounted.
  static void Pin(const Ref<Asset>& asset);
  static void ReleasePinned();

 private:
  /// The file that is being read.
  struct Reading {
    const std::string* path = nullptr;
    ExpansionBudget* budget = nullptr;
    int depth = 0;
  };
  class Nested;

  Bundle::File* FindFile(std::string_view path, const AssetKind& kind);
  Ref<Asset> Read(Bundle::File& file, const AssetKind& kind);
  Ref<Asset> LoadAny(const ContentValue& path);

  Bundle& bundle;
  LoadObserver* observer;
  Reading current;
};

}  // namespace pelluna
