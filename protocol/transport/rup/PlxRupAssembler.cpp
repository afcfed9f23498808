/*
 * Collects the fragments of each discardable message under the sequence of its first one, returns
 * the joined bytes once all are there, and drops sets that stay incomplete beyond the time limit.
 */
#include "protocol/transport/rup/PlxRupAssembler.h"

#include "core/diagnostics/Error.h"
#include "core/time/Clock.h"

namespace pelluna {

std::optional<Bytes> PlxRupAssembler::Assemble(const PlxRupHeader& header, ByteView payload) {
  if (!kv.contains(header.acknowledge)) {
    if (header.window < 2) throw ArgumentError("value, count = {}", header.window);
    kv[header.acknowledge] = {Clock::Monotonic(), header.window};
  }
  Value& value = kv.at(header.acknowledge);
  if (header.window != value.count) throw ArgumentError("assemble, count={}, length={}", header.window, value.count);
  // The header carries the first fragment's sequence in acknowledge and the fragment count in
  // window. With acknowledge 500 and window 3, sequence 502 gives index 2, while 503 is refused.
  const int index = SequenceDistance(header.sequence, header.acknowledge);
  if (index < 0 || index >= value.count) throw ArgumentError("assemble, index={}, count={}", index, value.count);

  // A repeated fragment leaves the first copy in place, so the size of the map counts distinct
  // fragments.
  value.fragments.try_emplace(index, payload.begin(), payload.end());
  if (std::ssize(value.fragments) < value.count) return std::nullopt;

  Bytes message;
  for (const auto& [place, fragment] : value.fragments) message.insert(message.end(), fragment.begin(), fragment.end());
  kv.erase(header.acknowledge);
  return message;
}

void PlxRupAssembler::Expire() {
  const TimeSpan now = Clock::Monotonic();
  std::erase_if(kv, [now](const auto& entry) { return now - entry.second.started > kPacketAssembleTime; });
}

}  // namespace pelluna
