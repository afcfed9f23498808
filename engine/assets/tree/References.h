#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/assets/ContentValue.h"
#include "engine/scene/BoundEvent.h"

namespace pelluna {

/// Finds the objects, components and operations that the fields of one tree name.
class References {
 public:
  /// An object, and the component of it that was named, if one was.
  struct Target {
    Weak<SceneObject> object;
    Weak<Component> component;
  };

  void AddScope(int scope, SceneObject& root) { roots[scope] = &root; }

  /// `holder` has the field. The target has no object when the path leads nowhere.
  Target Find(const ContentValue& reference, const Component& holder) const;
  EventBinding Bind(const ContentValue& binding, const Component& holder) const;

 private:
  Target Require(const ContentValue& reference, const Component& holder) const;
  Weak<SceneObject> FindObject(std::string_view path, const ContentValue& reference, const Component& holder) const;
  void FindReceiver(EventBinding& binding, const ContentValue& written, const Component& holder) const;

  std::map<int, Weak<SceneObject>> roots;
};

}  // namespace pelluna
