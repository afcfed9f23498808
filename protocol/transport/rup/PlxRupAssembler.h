#pragma once

#include <map>
#include <optional>

#include "core/time/TimeSpan.h"
#include "protocol/transport/rup/PlxRupHeader.h"

namespace pelluna {

/// Rebuilds discardable messages from their fragments. Its owner serialises all calls.
class PlxRupAssembler {
 public:
  static constexpr TimeSpan kPacketAssembleTime = TimeSpan::FromSeconds(10);

  /// The whole message once its last fragment is there. Throws ArgumentError for a fragment that does not fit.
  std::optional<Bytes> Assemble(const PlxRupHeader& header, ByteView payload);
  /// Forgets the messages that have been incomplete for too long.
  void Expire();

 private:
  struct Value {
    TimeSpan started;
    int count;
    std::map<int, Bytes> fragments;
  };

  std::map<int32_t, Value> kv;  // by the sequence of the first fragment
};

}  // namespace pelluna
