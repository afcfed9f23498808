/*
 * Turns messages into packets and keeps the reliable ones until they are acknowledged. Reliable
 * bytes are cut into chunks that take a sequence at once if the window has room, or wait in
 * sndPend until PumpPending moves them on. QueuePacket puts each packet into output, which writes
 * through SendSQ, and into sntQueue if it may need repeating. Acknowledges empty sntQueue and open
 * the window, while FastRetransmit and ProcessRetransmit queue the oldest packet again. Private
 * methods expect iolock to be held.
 */
#include <algorithm>
#include <utility>

#include "core/diagnostics/Log.h"
#include "protocol/codec/PlxCommsException.h"
#include "protocol/session/PlxMessage.h"
#include "protocol/transport/rup/PlxRupChannel.h"

namespace pelluna {
namespace {

constexpr size_t kChunkBytes = PlxRupChannel::PacketMax - PlxRupHeader::kLength;

// Rounds up, so one byte more than kChunkBytes makes two chunks, and no bytes make none.
size_t ChunkCount(ByteView bytes) { return (bytes.size() + kChunkBytes - 1) / kChunkBytes; }

ByteView Chunk(ByteView bytes, size_t index) {
  const ByteView rest = bytes.subspan(index * kChunkBytes);
  return rest.first(std::min(rest.size(), kChunkBytes));
}

}  // namespace

TimeSpan PlxRupChannel::SendTimeout() const {
  const std::lock_guard lock(iolock);
  return output.TimeLimit();
}

void PlxRupChannel::SetSendTimeout(TimeSpan value) {
  const std::lock_guard lock(iolock);
  output.SetTimeLimit(value);
}

void PlxRupChannel::Send(const PlxMessage& message, ByteView bytes) {
  const std::lock_guard lock(iolock);
  try {
    // The comparison relies on Closing and Closed being the last values of the enum.
    if (state == ChannelState::New || state >= ChannelState::Closing) throw CommsError("{} is not open", Label());
    if (message.IsDiscardable()) {
      QueueDiscardable(bytes);
    } else {
      QueueReliable(bytes);
    }
    output.Send(false);
  } catch (const std::exception& failure) {
    handler.onSendError(*this, failure);
  }
}

// No bytes make no packet: the peer would take it for a pure ACK and wait for its sequence for ever.
void PlxRupChannel::QueueReliable(ByteView bytes) {
  for (size_t i = 0; i < ChunkCount(bytes); ++i) QueueData(PlxRupHeader::ACK, Chunk(bytes, i));
}

void PlxRupChannel::QueueDiscardable(ByteView bytes) {
  // An empty discardable message still goes out as one packet, unlike empty reliable bytes.
  const size_t count = std::max<size_t>(ChunkCount(bytes), 1);
  // Checked before the first fragment is queued, so a message that is too long leaves nothing
  // behind.
  if (count > UINT16_MAX) throw CommsError("A discardable message of {} bytes is too long", bytes.size());
  DscHeader header;
  if (count > 1) {
    // With dscSequence at 500 and three chunks, the packets are numbered 500, 501 and 502, and
    // each carries acknowledge 500 and window 3, from which the assembler finds its place.
    header.acknowledge = dscSequence;
    header.window = static_cast<int>(count);
  }
  for (size_t i = 0; i < count; ++i) {
    header.sequence = std::exchange(dscSequence, SequenceAfter(dscSequence));
    QueuePacket(header, Chunk(bytes, i), false);
  }
}

void PlxRupChannel::SendHeader(const PlxRupHeader& header) {
  // A pure ACK takes no sequence and is not repeated; a SYN is kept until it is acknowledged.
  QueuePacket(header, {}, header.cmd != PlxRupHeader::ACK);
  output.Send(false);
}

// With 100 the lowest unacknowledged and 108 the next to assign, eight packets are in flight,
// which fills a window of 8.
bool PlxRupChannel::IsWindowFull() const {
  return SequenceDistance(sndSequence, sndAcknowledge) >= congestion.Window();
}

void PlxRupChannel::QueueData(PlxRupHeader::Command command, ByteView payload) {
  // Even with room in the window, new data must queue behind what is pending, or the stream would
  // change its order.
  if (!IsWindowFull() && sndPend.IsEmpty()) return QueueInSequence(PlxRupHeader(command), payload);
  sndPend.Enqueue({PlxRupHeader(command), Bytes(payload.begin(), payload.end())});
  PumpPending();
}

// A packet that is refused takes no sequence, or the stream would have a gap that nothing fills.
void PlxRupChannel::QueueInSequence(PlxRupHeader header, ByteView payload) {
  header.sequence = sndSequence;
  // Every sequenced packet carries the current acknowledge, which also restarts the acknowledge
  // delay.
  header.acknowledge = AcknowledgeReceives();
  header.window = DefaultWindow;
  QueuePacket(header, payload, true);
  sndSequence = SequenceAfter(sndSequence);
}

void PlxRupChannel::PumpPending() {
  if (sndPend.IsEmpty() || IsWindowFull()) return;
  try {
    // The segment is removed only after it has been queued, so one that is refused stays at the
    // front for the next attempt.
    for (; !sndPend.IsEmpty() && !IsWindowFull(); sndPend.Dequeue()) {
      QueueInSequence(sndPend.begin()->header, sndPend.begin()->payload);
    }
    output.Send(false);
  } catch (const std::exception&) {
    // Whatever is left leaves with the next acknowledge or retransmission.
  }
}

void PlxRupChannel::QueuePacket(const PlxRupHeader& header, ByteView payload, bool awaitsAcknowledge) {
  const int64_t now = Now();
  const auto packet = std::make_shared<SndPacket>(SndPacket{header.Serialize(payload), header.sequence, now, now});
  // Both queues share one packet object. It enters sntQueue only once output has taken it, so a
  // refused packet is not retransmitted.
  if (!output.Append(packet)) throw CommsError("Queue overflow");
  if (awaitsAcknowledge) sntQueue.Insert(packet);
}

bool PlxRupChannel::QueueAgain(const Packet& packet) {
  packet->unsent = true;
  if (!output.Append(packet)) return false;
  packet->rts = Now();
  return true;
}

// A packet queued again before its first copy has left stands in output twice. Once it is sent,
// the remaining entry counts as 0 bytes.
int PlxRupChannel::SizeSQ(const Packet& packet) const {
  return packet->unsent ? static_cast<int>(packet->buffer.size()) : 0;
}

bool PlxRupChannel::SendSQ(Packet& packet) {
  // A mask is relative to its acknowledge, so only a datagram without one can be brought up to date.
  if (PlxRupHeader::GetIsAck(packet->buffer) && PlxRupHeader::GetOptLen(packet->buffer) == 0) {
    PlxRupHeader::SetReceiveWindow(packet->buffer, AcknowledgeReceives(), DefaultWindow);
  }
  packet->unsent = !link->Send(packet->buffer);
  return !packet->unsent;
}

// `trueAck` says that the packet carries no payload.
void PlxRupChannel::AcknowledgeSends(const PlxRupHeader& header, bool trueAck) {
  const Packet newest = sntQueue.Get(SequenceAfter(header.acknowledge, -1));
  // Once the timer has repeated a packet, its acknowledge could answer either copy, so it gives no
  // time sample.
  if (newest && newest->resent == 0 && PlxRupHeader::HasData(newest->buffer))
    congestion.ComputeRto(Now() - newest->qts);
  sntQueue.Accept(header.acknowledge);

  const std::vector<uint32_t>& mask = header.Options();
  const int acknowledged = SequenceDistance(header.acknowledge, sndAcknowledge);
  if (acknowledged > 0) congestion.OnNewAcknowledge(acknowledged);
  // The same acknowledge again, without payload, hints at a lost packet. sndAcknowledge is
  // unchanged in this case, so it still names the missing one.
  if (acknowledged == 0 && trueAck && congestion.OnDuplicateAcknowledge(!mask.empty())) FastRetransmit();
  sndAcknowledge = header.acknowledge;
  congestion.SetPeerWindow(header.window);

  if (header.cmd != PlxRupHeader::ACK) return;
  for (int bit = 0; bit < 32 * std::ssize(mask); ++bit) {
    // The acknowledge itself names the first missing packet, so bit 0 stands for the one after it.
    // With acknowledge 200, bit 0 removes 201 and bit 33, in the second word, removes 234.
    if (mask[bit / 32] & (0x8000'0000u >> bit % 32)) sntQueue.Remove(SequenceAfter(header.acknowledge, 1 + bit));
  }
}

// Restarts the packet's retransmission timer through rts, but leaves resent alone, so it does not
// count towards RetranLimit.
void PlxRupChannel::FastRetransmit() {
  const Packet oldest = sntQueue.Get(sndAcknowledge);
  if (!oldest || !QueueAgain(oldest)) return;
  try {
    output.Send(false);
  } catch (const std::exception&) {
    // The timed retransmission follows.
  }
}

void PlxRupChannel::ProcessRetransmit() {
  const Packet oldest = sntQueue.Get(sndAcknowledge);
  // The wait doubles with each timed retransmission: an Rto of 300 gives 300, 600, 1200 and so on,
  // measured from the last time the packet was queued.
  if (!oldest || Now() - oldest->rts < congestion.Rto() << oldest->resent) return;
  if (oldest->resent == RetranLimit) {
    Log::Debug("{} retransmit overran limit {}, s={}, r={}", Label(), RetranLimit,
               static_cast<uint32_t>(oldest->sequence), oldest->resent);
    // The peer has stopped answering, so the close is forced and sends no FIN.
    return CloseNotify("retransmit timeout", true);
  }
  if (!QueueAgain(oldest)) return CloseNotify("retransmit queue failure", false);
  if (++oldest->resent == 1) congestion.OnFirstRetransmission();
  try {
    output.Send(false);
  } catch (const std::exception&) {
    CloseNotify("retransmit send failure", false);
  }
}

}  // namespace pelluna
