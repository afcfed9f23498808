#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Bytes.h"

namespace pelluna {

/// Sequence numbers wrap around. `a` comes before `b` when this is negative.
constexpr int32_t SequenceDistance(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

constexpr int32_t SequenceAfter(int32_t sequence, int32_t steps = 1) {
  return static_cast<int32_t>(static_cast<uint32_t>(sequence) + static_cast<uint32_t>(steps));
}

/// What every datagram of the reliable protocol over UDP begins with (docs/protocol.md).
class PlxRupHeader {
 public:
  enum Command : uint8_t { ACK = 1, SYN = 2, SYNACK = 3, FIN = 4, FINACK = 5, DSC = 8 };
  static constexpr int kLength = 16;
  static constexpr int kMaxOptions = 15;

  explicit PlxRupHeader(Command cmd = ACK, int32_t sequence = 0, int32_t acknowledge = 0, int window = 0)
      : cmd(cmd), sequence(sequence), acknowledge(acknowledge), window(window) {}

  /// Nothing for a datagram that is too short, has an unknown command or fails its checksum. The payload begins at the
  /// header's SerializedLength.
  static std::optional<PlxRupHeader> From(ByteView datagram);
  /// The whole datagram, with its checksum.
  Bytes Serialize(ByteView payload = {}) const;

  bool IsAck() const { return cmd & ACK; }
  const std::vector<uint32_t>& Options() const { return options; }
  /// Keeps the first fifteen.
  void SetOptions(std::vector<uint32_t> words);
  int SerializedLength() const { return kLength + 4 * static_cast<int>(options.size()); }
  std::string_view Name() const;
  std::string ToString() const;

  // These work on a serialized datagram without parsing it.
  static int32_t GetSequence(ByteView datagram);
  static int GetCmd(ByteView datagram);
  static bool GetIsAck(ByteView datagram) { return GetCmd(datagram) & ACK; }
  static int GetOptLen(ByteView datagram);
  static bool HasData(ByteView datagram);
  static void SetReceiveWindow(Bytes& datagram, int32_t acknowledge, int window);

  Command cmd;
  int32_t sequence;
  int32_t acknowledge;  // in a discardable fragment, the sequence of the first
  int window;           // in a discardable fragment, the number of fragments

 private:
  std::vector<uint32_t> options;
};

// The kinds of header that the channel builds, each with its command.
struct PlxAckHeader : PlxRupHeader {
  PlxAckHeader(int32_t sequence, int32_t acknowledge, int window) : PlxRupHeader(ACK, sequence, acknowledge, window) {}
};
struct PlxSynHeader : PlxRupHeader {
  PlxSynHeader(int32_t sequence, int window) : PlxRupHeader(SYN, sequence, 0, window) {}
};
/// Numbered from a counter of its own; a fragment's acknowledge and window say where its message begins and how many
/// fragments it has.
struct DscHeader : PlxRupHeader {
  DscHeader() : PlxRupHeader(DSC) {}
};

}  // namespace pelluna
