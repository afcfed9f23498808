#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/AssetContext.h"
#include "engine/assets/ContentValue.h"

namespace pelluna {

class SceneObject;

/// A lower-case key of an object in a template, such as `position`. A module registers its own to
/// abbreviate what nearly all of its objects need:
///
///     const ObjectProperty kModel("model", [](SceneObject& object, const ContentValue& value,
///                                             AssetContext& context) { ... });
///
/// Properties apply parents first and in the order written, after the listed components have been
/// added and before their fields are read.
class ObjectProperty {
 public:
  using Apply = std::function<void(SceneObject&, const ContentValue&, AssetContext&)>;

  ObjectProperty(std::string key, Apply apply);

  /// Null for an unknown key.
  static const Apply* Find(std::string_view key);
};

/// A layer by number or name.
int ReadLayer(const ContentValue& value);

}  // namespace pelluna
