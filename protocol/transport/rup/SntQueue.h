#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "protocol/transport/rup/PlxRupHeader.h"

namespace pelluna {

/// A serialized datagram on its way out. Times are in milliseconds.
struct SndPacket {
  Bytes buffer;
  int32_t sequence;
  int64_t qts;  // first queued
  int64_t rts;  // last transmitted
  int resent = 0;
  bool unsent = true;
};

/// The packets that were sent and wait for their acknowledge, indexed by sequence.
class SntQueue {
 public:
  explicit SntQueue(int32_t base) : base(base) {}

  void Insert(std::shared_ptr<SndPacket> packet) {
    const int offset = SequenceDistance(packet->sequence, base);
    if (offset < 0) return;
    if (offset >= std::ssize(slots)) slots.resize(offset + 1);
    slots[offset] = std::move(packet);
  }

  std::shared_ptr<SndPacket> Get(int32_t sequence) const {
    return Holds(sequence) ? slots[SequenceDistance(sequence, base)] : nullptr;
  }

  void Remove(int32_t sequence) {
    if (Holds(sequence)) slots[SequenceDistance(sequence, base)] = nullptr;
  }

  /// Releases every packet before `sequence`.
  void Accept(int32_t sequence) {
    for (; SequenceDistance(sequence, base) > 0 && !slots.empty(); base = SequenceAfter(base)) slots.pop_front();
  }

  void Clear() { Accept(SequenceAfter(base, static_cast<int32_t>(slots.size()))); }

 private:
  bool Holds(int32_t sequence) const {
    const int offset = SequenceDistance(sequence, base);
    return offset >= 0 && offset < std::ssize(slots);
  }

  int32_t base;  // the sequence of the first slot
  std::deque<std::shared_ptr<SndPacket>> slots;
};

}  // namespace pelluna
