#include "core/object/Event.h"

#include <algorithm>
#include <utility>

namespace pelluna::detail {

EventBase::EventBase() = default;
EventBase::EventBase(const EventBase&) {}
EventBase::~EventBase() = default;

// Dropping a handler runs the destructors of what it captured, which may use this event. So each change below keeps
// what it drops until the list is whole again.

void EventBase::AddHandler(Callback handler) {
  if (!handler) return;
  handler.Weaken();
  std::vector<Callback> previous;
  if (handlers.size() == handlers.capacity()) {
    previous = handlers;
    std::erase_if(handlers, [](const Callback& other) { return other.IsOwnerDestroyed(); });
  }
  handlers.push_back(std::move(handler));
}

void EventBase::RemoveHandler(const Callback& handler) {
  const auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
  if (found == handlers.rend()) return;
  const Callback dropped = *found;
  handlers.erase(std::next(found).base());
}

void EventBase::RemoveAll(Owner owner) {
  const std::vector<Callback> previous = handlers;
  std::erase_if(handlers, [&](const Callback& handler) { return handler.IsOwnedBy(owner); });
}

void EventBase::Clear() { const std::vector<Callback> previous = std::exchange(handlers, {}); }

int EventBase::Count() const {
  return static_cast<int>(std::count_if(handlers.begin(), handlers.end(),
                                        [](const Callback& handler) { return !handler.IsOwnerDestroyed(); }));
}

void EventBase::CallHandlers(void* const* arguments) const {
  const std::vector<Callback> snapshot = handlers;
  for (const Callback& handler : snapshot) handler.CallGuarded(arguments);
}

}  // namespace pelluna::detail
