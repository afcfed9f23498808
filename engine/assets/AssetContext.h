#pragma once

#include <functional>
#include <typeindex>

#include "core/object/Ref.h"
#include "engine/assets/ContentValue.h"
#include "engine/scene/Asset.h"

namespace pelluna {

/// What the loader of an asset may ask for while it runs.
class AssetContext {
 public:
  /// The asset that `value` names by path, writes in place or abbreviates; none for nothing.
  /// Throws ContentError when there is no such asset.
  template <class T>
  Ref<T> Load(const ContentValue& value) {
    return Load(value, typeid(T)).template As<T>();
  }
  virtual Ref<Asset> Load(const ContentValue& value, std::type_index type) = 0;

  /// Runs one of several independent steps. The builder notes its failure and goes on, so that one
  /// run shows all errors; in the game the failure is passed on.
  virtual void Attempt(const std::function<void()>& step) = 0;

 protected:
  ~AssetContext() = default;
};

}  // namespace pelluna
