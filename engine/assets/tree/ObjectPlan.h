#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentValue.h"

namespace pelluna {

class AssetLoader;

struct ComponentPlan {
  std::string key;  ///< The class, perhaps followed by "#2".
  /// What each template wrote for the component, the base template first.
  std::vector<ContentValue> layers;
};

/// One object of a template after `from`, parameters, `each` and overrides have been worked out.
struct ObjectPlan {
  std::string key;  ///< The name, perhaps followed by "#2".
  /// The scopes (see ContentValue::scope) whose root this object is.
  std::vector<int> scopes;
  std::vector<ContentValue> properties;
  std::vector<ComponentPlan> components;
  std::vector<std::unique_ptr<ObjectPlan>> children;
};

/// A component's or child's key without its "#2".
std::string_view WithoutOrdinal(std::string_view key);

std::unique_ptr<ObjectPlan> PlanTemplate(const ContentValue& document, AssetLoader& loader);

}  // namespace pelluna
