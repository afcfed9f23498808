#pragma once

#include <functional>
#include <string_view>
#include <typeinfo>

#include "core/diagnostics/Error.h"
#include "core/object/CallbackDelegate.h"

namespace pelluna {

enum class NotificationMode {
  /// Goes to whoever listens now.
  DONT_REQUIRE_LISTENER,
  /// The same, but the sender gets a NotifyException when the channel does not exist.
  REQUIRE_LISTENER,
  /// On a channel that does not exist, waits for the first listener. From then on that channel keeps whatever is
  /// posted while nobody listens.
  QUEUED,
};

/// The one table of channels behind every NotificationService. Main thread only.
class NotificationServiceInternal {
 public:
  struct ListenerException : Error {
    using Error::Error;
  };
  struct NotifyException : Error {
    using Error::Error;
  };

  /// Drops every listener and every kept message.
  static void Cleanup();
  /// Ends all the subscriptions of one owner on one channel, lambdas included.
  static void RemoveListeners(std::string_view channel, Owner owner);
  static int ListenerCount(std::string_view channel);

  /// Hands one message to one listener.
  using Delivery = std::function<void(const detail::Callback& listener)>;

 protected:
  static void Add(std::string_view channel, const std::type_info& signature, detail::Callback listener);
  /// Only the bus of one argument warns of a channel that is not there.
  static void Remove(std::string_view channel, const std::type_info& signature, const detail::Callback& listener,
                     bool warnWhenMissing);
  static void Post(std::string_view channel, const std::type_info& signature, NotificationMode mode, Delivery delivery);
};

/// The named-event bus. A channel carries one list of argument types, fixed by its first user; server pushes travel as
/// `Ref<PlxClientNotify>`. Listeners are held weakly and called in order, on a snapshot. When one fails, that is
/// reported and the rest miss the message.
template <class... Args>
class NotificationService : public NotificationServiceInternal {
 public:
  using Listener = CallbackDelegate<Args...>;

  static void AddListener(std::string_view channel, const Listener& listener) {
    Add(channel, typeid(Listener), listener);
  }
  static void RemoveListener(std::string_view channel, const Listener& listener) {
    Remove(channel, typeid(Listener), listener, sizeof...(Args) == 1);
  }

  static void Notify(std::string_view channel, const Args&... args,
                     NotificationMode mode = NotificationMode::DONT_REQUIRE_LISTENER) {
    Post(channel, typeid(Listener), mode, [args...](const detail::Callback& listener) {
      void* const arguments[] = {detail::Erase(args)..., nullptr};
      listener.Call(arguments);
    });
  }
};

}  // namespace pelluna
