/*
 * Keeps one table of handlers by service class and message type, which the constructor of
 * HandlerBase fills and Find searches; a second handler for the same pair throws.
 */
#include "sandbox/server/Handler.h"

#include <map>

namespace pelluna::sandbox {
namespace {

std::map<std::pair<ServiceClass, int>, const HandlerBase*>& Handlers() {
  // Made on first use, since global handlers in different files are constructed in no fixed order.
  static std::map<std::pair<ServiceClass, int>, const HandlerBase*> handlers;
  return handlers;
}

}  // namespace

HandlerBase::HandlerBase(ServiceClass serviceClass, int type, Access access, Function function)
    : access(access), function(std::move(function)) {
  if (!Handlers().try_emplace({serviceClass, type}, this).second) {
    throw InvalidOperationError("Two handlers answer message type {}", type);
  }
}

const HandlerBase* HandlerBase::Find(ServiceClass serviceClass, int type) {
  const auto found = Handlers().find({serviceClass, type});
  return found == Handlers().end() ? nullptr : found->second;
}

}  // namespace pelluna::sandbox
