#include "client/shell/nodes/SingletonRegistry.h"

#include <typeindex>
#include <unordered_map>

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Failure.h"
#include "core/object/Resets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Leaving.h"

namespace pelluna {
namespace {

std::unordered_map<std::type_index, Weak<Counted>> instances;
const Reset kReset(Reset::OnShutdown, [] { instances.clear(); });

bool IsLeaving(const Counted* instance) {
  const auto* component = dynamic_cast<const Component*>(instance);
  return component && IsLeaving(*component);
}

}  // namespace

void SingletonRegistry::Register(const std::type_info& type, Counted* value) {
  // One that comes while the other leaves, as when a place is replaced, takes over: the other's leaving, which
  // unregisters only itself, then leaves the newcomer registered.
  if (const Counted* holder = Lookup(type); holder && !IsLeaving(holder))
    throw InvalidOperationError("Key '{}' already registered", ReadableTypeName(type));
  instances[type] = value;
}

void SingletonRegistry::UnRegister(const std::type_info& type, const Counted* value) {
  if (Lookup(type) == value) instances.erase(type);
}

Counted* SingletonRegistry::Lookup(const std::type_info& type) {
  const auto found = instances.find(type);
  return found == instances.end() ? nullptr : found->second.Get();
}

}  // namespace pelluna
