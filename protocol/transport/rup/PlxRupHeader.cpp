#include "protocol/transport/rup/PlxRupHeader.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/diagnostics/Log.h"
#include "protocol/util/PlxCRC.h"
#include "protocol/util/PlxEndianBinaryWriter.h"

namespace pelluna {
namespace {

constexpr PlxEndianBitConverter kBig = PlxEndianBitConverter::Big();

constexpr int kSequenceAt = 0;
constexpr int kOptionCountAt = 4;
constexpr int kCommandAt = 5;
constexpr int kWindowAt = 6;
constexpr int kAcknowledgeAt = 8;
constexpr int kChecksumAt = 12;

/// The CRC-32 of the whole datagram, its own field taken as zeros.
int32_t ComputeChecksum(ByteView datagram) {
  constexpr std::array<uint8_t, 4> kBlankChecksum = {};
  const int32_t head = PlxCRC::Compute(PlxCRC::Compute(datagram.first(kChecksumAt)), kBlankChecksum);
  return PlxCRC::Compute(head, datagram.subspan(PlxRupHeader::kLength));
}

bool VerifyChecksum(ByteView datagram) { return kBig.To<int32_t>(datagram, kChecksumAt) == ComputeChecksum(datagram); }

}  // namespace

std::optional<PlxRupHeader> PlxRupHeader::From(ByteView datagram) {
  if (datagram.size() < kLength || std::ssize(datagram) < kLength + 4 * GetOptLen(datagram)) return std::nullopt;
  const int command = GetCmd(datagram);
  if (command != DSC && (command < ACK || command > FINACK)) {
    Log::Debug("Unrecognized RUP protocol header");
    return std::nullopt;
  }
  if (!VerifyChecksum(datagram)) {
    Log::Debug("Packet checksum failed");
    return std::nullopt;
  }

  PlxRupHeader header(static_cast<Command>(command), GetSequence(datagram), kBig.To<int32_t>(datagram, kAcknowledgeAt),
                      kBig.To<uint16_t>(datagram, kWindowAt));
  for (int i = 0; i < GetOptLen(datagram); ++i) header.options.push_back(kBig.To<uint32_t>(datagram, kLength + 4 * i));
  return header;
}

Bytes PlxRupHeader::Serialize(ByteView payload) const {
  PlxEndianBinaryWriter writer(kBig);
  writer.Write(sequence);
  writer.Write(static_cast<uint8_t>(options.size() << 4));
  writer.Write(static_cast<uint8_t>(cmd));
  writer.Seek(kLength, SeekOrigin::Begin);
  for (const uint32_t word : options) writer.Write(word);
  writer.Write(payload);

  Bytes datagram = writer.BaseStream().Content();
  SetReceiveWindow(datagram, acknowledge, window);
  return datagram;
}

void PlxRupHeader::SetOptions(std::vector<uint32_t> words) {
  options = std::move(words);
  options.resize(std::min<size_t>(options.size(), kMaxOptions));
}

std::string_view PlxRupHeader::Name() const {
  switch (cmd) {
    case ACK: return "ACK";
    case SYN: return "SYN";
    case SYNACK: return "SYN+ACK";
    case FIN: return "FIN";
    case FINACK: return "FIN+ACK";
    case DSC: return "DSC";
  }
  return "?";
}

std::string PlxRupHeader::ToString() const {
  return fmt::format("{}, s={}, a={}, w={}, o={}", Name(), static_cast<uint32_t>(sequence),
                     static_cast<uint32_t>(acknowledge), window, options.size());
}

int32_t PlxRupHeader::GetSequence(ByteView datagram) { return kBig.To<int32_t>(datagram, kSequenceAt); }

int PlxRupHeader::GetCmd(ByteView datagram) { return kBig.To<uint8_t>(datagram, kCommandAt); }

int PlxRupHeader::GetOptLen(ByteView datagram) { return kBig.To<uint8_t>(datagram, kOptionCountAt) >> 4; }

bool PlxRupHeader::HasData(ByteView datagram) { return std::ssize(datagram) > kLength + 4 * GetOptLen(datagram); }

void PlxRupHeader::SetReceiveWindow(Bytes& datagram, int32_t acknowledge, int window) {
  kBig.CopyBytes(static_cast<uint16_t>(window), datagram, kWindowAt);
  kBig.CopyBytes(acknowledge, datagram, kAcknowledgeAt);
  kBig.CopyBytes(int32_t{0}, datagram, kChecksumAt);
  kBig.CopyBytes(ComputeChecksum(datagram), datagram, kChecksumAt);
}

}  // namespace pelluna
