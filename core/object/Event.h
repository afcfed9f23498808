#pragma once

#include <vector>

#include "core/object/CallbackDelegate.h"

namespace pelluna {
namespace detail {

/// The part of Event that does not depend on its arguments.
class EventBase {
 public:
  EventBase();
  /// Subscriptions belong to one object: a copy starts with none, and assigning keeps the target's own.
  EventBase(const EventBase&);
  EventBase& operator=(const EventBase&) { return *this; }
  ~EventBase();

  void RemoveAll(Owner owner);
  void Clear();
  /// The number of handlers whose owner is not destroyed.
  int Count() const;
  bool IsEmpty() const { return Count() == 0; }

 protected:
  void AddHandler(Callback handler);
  void RemoveHandler(const Callback& handler);
  void CallHandlers(void* const* arguments) const;

 private:
  std::vector<Callback> handlers;
};

}  // namespace detail

/// A multicast callback. Handlers are held weakly, so a subscription ends with its owner. They run in the order in
/// which they were added, on a snapshot: a handler may subscribe, unsubscribe or destroy anything, the event included.
/// A handler that fails is reported and the others still run.
template <class... Args>
class Event : public detail::EventBase {
 public:
  using Handler = CallbackDelegate<Args...>;

  /// Adding the same handler twice makes it run twice.
  template <class Function>
  void Add(Owner owner, Function function, std::source_location place = std::source_location::current()) {
    AddHandler(Handler(owner, static_cast<Function&&>(function), place));
  }
  void Add(const Handler& handler) { AddHandler(handler); }

  /// Removes the latest subscription of this pair, if there is one. Lambdas are removed with RemoveAll.
  template <class Method>
    requires std::is_member_function_pointer_v<Method> || std::is_pointer_v<Method>
  void Remove(Owner owner, Method method) {
    RemoveHandler(Handler(owner, method));
  }
  void Remove(const Handler& handler) { RemoveHandler(handler); }

  void Raise(Args... args) const {
    void* const arguments[] = {detail::Erase(args)..., nullptr};
    CallHandlers(arguments);
  }
};

}  // namespace pelluna
