#pragma once

#include "core/collections/OrderedMap.h"
#include "core/object/CallbackDelegate.h"
#include "core/text/String.h"

namespace pelluna {

/// A link that opened the game, such as pelluna://open?id=spring. Anyone can have written it.
struct DeepLink {
  static DeepLink Parse(const String& address);

  String address;
  /// Decoded. A key without a value has "".
  OrderedMap<String, String> query;
};

class DeepLinks {
 public:
  /// Takes a link from outside, such as the command line. It is delivered on the first later frame that has a listener.
  static void Activate(const String& address);

  /// The listener is held weakly.
  static void Subscribe(const CallbackDelegate<DeepLink>& listener);
  static void Unsubscribe(const CallbackDelegate<DeepLink>& listener);
};

}  // namespace pelluna
