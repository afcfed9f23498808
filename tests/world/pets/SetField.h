#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace pelluna {

/// Sets a field as a scene would.
template <class T>
void SetField(Component& component, std::string_view name, T value) {
  component.GetType().FindField(name)->Edit(&component, [&](void* field) { *static_cast<T*>(field) = value; });
}

}  // namespace pelluna
