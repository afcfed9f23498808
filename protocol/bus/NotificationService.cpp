/*
 * Keeps one table, shared by the whole program, from channel name to signature, listeners and kept
 * messages. Adding, removing, counting and posting first look the channel up through a step that
 * prunes it, so listeners of destroyed owners leave lazily, and a channel left with neither
 * listeners nor the duty to keep messages disappears. A posted message goes to the present
 * listeners, or waits in a keeping channel until the first listener is added.
 */
#include "protocol/bus/NotificationService.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "core/object/Resets.h"

namespace pelluna {
namespace {

using Delivery = NotificationServiceInternal::Delivery;
using Listeners = std::vector<detail::Callback>;

constexpr std::string_view kFailurePlace = "failed to execute callback ";

// The signature is set when the channel opens and lasts until it is erased. Messages pile up in
// `kept` only while `listeners` is empty.
struct Channel {
  const std::type_info* signature;
  bool keepsMessages = false;
  Listeners listeners = {};
  std::deque<Delivery> kept = {};
};

// Map nodes stay put, so a `Channel*` survives the opening of other channels and dies only when
// its own entry is erased.
std::map<std::string, Channel, std::less<>> channels;
const Reset kReset(Reset::OnShutdown, &NotificationServiceInternal::Cleanup);

/// Drops the chosen listeners and those whose owner is gone, and with the last one a channel that keeps nothing.
/// Returns the channel if it still exists.
template <class Predicate>
Channel* Prune(std::string_view name, Predicate isUnwanted) {
  const auto found = channels.find(name);
  if (found == channels.end()) return nullptr;
  Channel& channel = found->second;
  std::erase_if(channel.listeners,
                [&](const auto& listener) { return listener.IsOwnerDestroyed() || isUnwanted(listener); });
  if (!channel.listeners.empty() || channel.keepsMessages) return &channel;
  channels.erase(found);
  return nullptr;
}

Channel* Find(std::string_view name) {
  return Prune(name, [](const auto&) { return false; });
}

Channel& Open(std::string_view name, const std::type_info& signature) {
  return channels.emplace(name, Channel{&signature}).first->second;
}

}  // namespace

// The table is emptied before its old contents are destroyed, so a destructor that calls back into
// the bus finds no channels.
void NotificationServiceInternal::Cleanup() { const auto dropped = std::exchange(channels, {}); }

void NotificationServiceInternal::RemoveListeners(std::string_view name, Owner owner) {
  Prune(name, [&](const auto& listener) { return listener.IsOwnedBy(owner); });
}

int NotificationServiceInternal::ListenerCount(std::string_view name) {
  const Channel* channel = Find(name);
  return channel ? static_cast<int>(channel->listeners.size()) : 0;
}

void NotificationServiceInternal::Add(std::string_view name, const std::type_info& signature,
                                      detail::Callback listener) {
  if (!listener) return;
  // If the old listeners' owners are all gone, this erases a channel that keeps nothing, and the
  // name can be opened again with another signature.
  Channel* channel = Find(name);
  if (!channel) channel = &Open(name, signature);
  if (*channel->signature != signature) {
    Log::Warning("Not adding a listener of another type to {}", name);
    return;
  }
  listener.Weaken();
  // The first listener hears what was kept before anything new: while it does, what is posted here is kept too.
  Channel* const opened = channel;
  while (channel->listeners.empty() && !channel->kept.empty()) {
    // Taken off the queue before the call, so that a callback that adds another listener here
    // cannot deliver the same message twice.
    const Delivery delivery = std::move(channel->kept.front());
    channel->kept.pop_front();
    Guarded(kFailurePlace, [&] { delivery(listener); });
    channel = Find(name);
    if (channel != opened || *channel->signature != signature) return;  // the bus was emptied meanwhile
  }
  channel->listeners.push_back(listener);
}

void NotificationServiceInternal::Remove(std::string_view name, const std::type_info& signature,
                                         const detail::Callback& listener, bool warnWhenMissing) {
  // Tested before `Find`, which may itself erase the channel when its owners are gone.
  if (warnWhenMissing && !channels.contains(name)) Log::Warning("Not removing {}", name);
  Channel* channel = Find(name);
  if (!channel) return;
  if (*channel->signature != signature) {
    throw ListenerException(
        "Attempting to remove listener with inconsistent signature for event type {}. Current listeners have type {} "
        "and listener being removed has type {}",
        name, ReadableTypeName(*channel->signature), ReadableTypeName(signature));
  }
  // Searches from the back and removes one entry: taking A from [A, B, A] leaves [A, B].
  // `std::next` is needed because a reverse iterator's base lies one past its element.
  const auto last = std::find(channel->listeners.rbegin(), channel->listeners.rend(), listener);
  if (last != channel->listeners.rend()) channel->listeners.erase(std::next(last).base());
  // Erases the channel if that was its last listener and it keeps nothing.
  Find(name);
}

void NotificationServiceInternal::Post(std::string_view name, const std::type_info& signature, NotificationMode mode,
                                       Delivery delivery) {
  Channel* channel = Find(name);
  if (!channel) {
    if (mode == NotificationMode::REQUIRE_LISTENER)
      throw NotifyException("Broadcasting message {} but no listener found.", name);
    if (mode != NotificationMode::QUEUED) return;
    channel = &Open(name, signature);
    channel->keepsMessages = true;
  }
  if (*channel->signature != signature) {
    ReportFailure(kFailurePlace, fmt::format("{} does not carry {}", name, ReadableTypeName(signature)));
  } else if (channel->listeners.empty()) {
    // A channel without listeners gets past `Find` only if it keeps messages, so the message is
    // stored whatever its mode.
    channel->kept.push_back(std::move(delivery));
  } else {
    Guarded(kFailurePlace, [&] {
      // The copy lets callbacks add or remove listeners without invalidating the loop; such
      // changes take effect from the next message.
      for (const detail::Callback& listener : Listeners(channel->listeners)) delivery(listener);
    });
  }
}

}  // namespace pelluna
