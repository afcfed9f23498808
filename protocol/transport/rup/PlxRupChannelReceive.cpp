#include <algorithm>
#include <utility>

#include "core/diagnostics/Log.h"
#include "protocol/transport/rup/PlxRupChannel.h"

namespace pelluna {

void PlxRupChannel::Receive(const PlxRupHeader& header, ByteView payload) {
  if (SequenceDistance(header.sequence, rcvSequence) > DefaultWindow) return Trace("overrun", header, payload);
  if (AcknowledgesSomethingSent(header)) AcknowledgeSends(header, payload.empty());
  ProcessReceiveQueue({header, Bytes(payload.begin(), payload.end())});
  PumpPending();
}

bool PlxRupChannel::AcknowledgesSomethingSent(const PlxRupHeader& header) const {
  return header.IsAck() && SequenceDistance(header.acknowledge, sndAcknowledge) >= 0 &&
         SequenceDistance(sndSequence, header.acknowledge) >= 0;
}

void PlxRupChannel::ProcessReceiveQueue(Segment arrived) {
  const int ahead = SequenceDistance(arrived.header.sequence, rcvSequence);
  bool force = ahead > 0 && !arrived.payload.empty();
  const auto dropDuplicate = [&](const Segment& segment) {
    Trace("queued underrun", segment.header, segment.payload);
    const bool wantsAcknowledge = !segment.payload.empty() || segment.header.cmd != PlxRupHeader::ACK;
    if (wantsAcknowledge && Now() - rcvLastAck > ToAcknowledge) force = true;
  };

  // Old packets stay out of the queue, whose order holds only for sequences that are close together.
  rcvQueueAck = true;
  if (ahead < 0) {
    dropDuplicate(arrived);
  } else if (const std::shared_ptr<Segment> held = FindHeld(arrived)) {
    *held = std::move(arrived);  // the newer copy carries the newer acknowledge
  } else {
    const ReceiveOrder order{arrived.header.sequence, !arrived.payload.empty()};
    rcvQueue.Enqueue(std::make_shared<Segment>(std::move(arrived)), order);
  }

  while (!rcvQueue.IsEmpty() && SequenceDistance(rcvQueue.Peek()->header.sequence, rcvSequence) <= 0) {
    const std::shared_ptr<Segment> next = rcvQueue.Dequeue();
    if (next->header.sequence == rcvSequence) {
      Consume(*next);
    } else {
      dropDuplicate(*next);
    }
  }

  if (psState != ProtocolState::Closed) SendAcknowledge(force);
  if (!input.empty()) handler.OnReceive(*this, std::exchange(input, {}));
  if (peerHasFinished) EndStream();
}

// A peer that sends a packet ahead of its turn again and again, as its acknowledges do while an earlier packet is lost,
// must not fill the queue with copies.
std::shared_ptr<PlxRupChannel::Segment> PlxRupChannel::FindHeld(const Segment& arrived) const {
  for (const std::shared_ptr<Segment>& held : rcvQueue) {
    if (held->header.sequence == arrived.header.sequence && held->header.cmd == arrived.header.cmd &&
        held->payload.empty() == arrived.payload.empty()) {
      return held;
    }
  }
  return nullptr;
}

int PlxRupChannel::HeldOutOfOrder() const {
  const std::lock_guard lock(iolock);
  return rcvQueue.Count();
}

void PlxRupChannel::Consume(const Segment& segment) {
  if (segment.header.cmd == PlxRupHeader::FINACK) {
    if (!segment.payload.empty()) Log::Debug("{} data received with FIN, b={}", Label(), segment.payload.size());
    rcvSequence = SequenceAfter(rcvSequence);
    return ReceiveFin();
  }
  if (sndAcknowledge == sndSequence && AcknowledgesSomethingSent(segment.header)) OnEverythingAcknowledged();
  if (segment.payload.empty()) return;
  if (rcvSequence == rcvAcknowledge) rcvLastAck = Now();  // the delay starts here
  rcvSequence = SequenceAfter(rcvSequence);
  input.insert(input.end(), segment.payload.begin(), segment.payload.end());
}

int32_t PlxRupChannel::AcknowledgeReceives() {
  rcvLastAck = Now();
  return rcvAcknowledge = rcvSequence;
}

void PlxRupChannel::SendAcknowledge(bool force) {
  if (!output.IsEmpty()) return;  // what waits there will carry it
  if (!force) {
    if (rcvQueue.IsEmpty()) rcvQueueAck = false;
    const int unacknowledged = SequenceDistance(rcvSequence, rcvAcknowledge);
    if (unacknowledged <= 0 && !rcvQueueAck) return;
    if (Now() - rcvLastAck < ToAcknowledge && unacknowledged < DefaultWindow / AckFraction) return;
  }
  rcvQueueAck = false;
  PlxAckHeader header(sndSequence, AcknowledgeReceives(), DefaultWindow);
  header.SetOptions(GetAckMask());
  SendHeader(header);
}

// One bit a packet that is held, from the top bit down, starting one after the first that is missing.
std::vector<uint32_t> PlxRupChannel::GetAckMask() const {
  std::vector<uint32_t> mask;
  for (const std::shared_ptr<Segment>& held : rcvQueue) {
    const int bit = SequenceDistance(held->header.sequence, rcvSequence) - 1;
    if (held->payload.empty() || bit < 0) continue;
    mask.resize(std::max<size_t>(mask.size(), bit / 32 + 1));
    mask[bit / 32] |= 0x8000'0000u >> bit % 32;
  }
  return mask;
}

}  // namespace pelluna
