#include "client/shell/nodes/SingletonRegistry.h"

#include <typeindex>
#include <unordered_map>

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Failure.h"
#include "core/object/Resets.h"

namespace pelluna {
namespace {

std::unordered_map<std::type_index, Weak<Counted>> instances;
const Reset kReset(Reset::OnShutdown, [] { instances.clear(); });

}  // namespace

void SingletonRegistry::Register(const std::type_info& type, Counted* value) {
  if (Lookup(type)) throw InvalidOperationError("Key '{}' already registered", ReadableTypeName(type));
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
