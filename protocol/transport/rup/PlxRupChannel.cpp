/*
 * Runs the connection from the SYN to the end of the stream, as a state machine fed by the link's
 * datagrams and timer and by the owner's Open and Close. A datagram passes through OnDatagram to
 * Dispatch, which asks ReactionTo what it means in the current psState, while Tick handles
 * timeouts, delayed acknowledges and retransmissions. An orderly end sends a FIN and waits for the
 * peer; a forced one goes straight to CloseProtocol. The lock is recursive, so a handler called
 * from here may call back into the channel on the same thread.
 */
#include "protocol/transport/rup/PlxRupChannel.h"

#include <utility>

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "core/math/Random.h"
#include "protocol/codec/PlxCommsException.h"

namespace pelluna {
namespace {

using Ps = PlxRupChannel::ProtocolState;
using Cs = PlxRupChannel::ChannelState;

// Syn and AckSyn belong to an accepting end, so Dispatch throws on them. Dup is dropped if its
// sequence is old and otherwise treated as Bad; Drain is dropped whatever it holds.
enum Reaction { Bad, Syn, SynAck, AckSyn, Rcv, Dsc, Dup, Drain };

/// What a packet means, by its command and the protocol state.
Reaction ReactionTo(PlxRupHeader::Command command, Ps state) {
  // clang-format off
  //                                     New  SynSnt  SynRcv  Open FinWt1 FinWt2 Closing CloseWt LastAck TimeWt Closed
  static constexpr Reaction kAck[]    = {Bad, Bad,    AckSyn, Rcv, Rcv,   Rcv,   Rcv,    Bad,    Rcv,    Drain, Bad};
  static constexpr Reaction kSyn[]    = {Syn, Bad,    Dup,    Dup, Dup,   Dup,   Dup,    Bad,    Dup,    Drain, Bad};
  static constexpr Reaction kSynAck[] = {Bad, SynAck, Bad,    Dup, Dup,   Dup,   Dup,    Bad,    Dup,    Drain, Bad};
  // Closing and LastAck are entered on the peer's FIN, so a further one there is a Dup and does
  // not reach ReceiveFin again.
  static constexpr Reaction kFinAck[] = {Bad, Bad,    Bad,    Rcv, Rcv,   Rcv,   Dup,    Bad,    Dup,    Drain, Bad};
  // clang-format on
  const auto column = static_cast<int>(state);
  switch (command) {
    case PlxRupHeader::ACK: return kAck[column];
    case PlxRupHeader::SYN: return kSyn[column];
    case PlxRupHeader::SYNACK: return kSynAck[column];
    case PlxRupHeader::FINACK: return kFinAck[column];
    case PlxRupHeader::DSC: return state == Ps::Open ? Dsc : Bad;
    default: return Bad;
  }
}

/// The channel state as the logs name it, in lower case unlike the protocol states.
std::string_view NameOf(Cs state) {
  static constexpr std::string_view kNames[] = {"new", "opening", "open", "closing", "closed"};
  return kNames[static_cast<int>(state)];
}

// Opening comes from SynSnt here, but Open and the closing methods also set the channel state
// directly, ahead of the protocol state.
Cs ChannelStateOf(Ps state) {
  switch (state) {
    case Ps::New:
    case Ps::SynRcv: return Cs::New;
    case Ps::SynSnt: return Cs::Opening;
    case Ps::Open: return Cs::Open;
    case Ps::Closed: return Cs::Closed;
    default: return Cs::Closing;
  }
}

}  // namespace

// The send sequence, the lowest unacknowledged one and sntQueue all start at the same number. That
// relies on sndSequence being declared before the other two. Discardable messages count from a
// random number of their own.
PlxRupChannel::PlxRupChannel(std::unique_ptr<DatagramLink> link, PlxIRupCommHandler& handler,
                             std::optional<int32_t> initialSequence)
    : handler(handler),
      sndSequence(initialSequence.value_or(Random().Next())),
      sndAcknowledge(sndSequence),
      sntQueue(sndSequence),
      dscSequence(Random().Next()),
      link(std::move(link)) {
  // The parameter has been moved from by now, so the member has to be named through this.
  if (!this->link) throw ArgumentError("A reliable channel needs a link");
  remAddr = this->link->RemoteEndpoint();
}

PlxRupChannel::~PlxRupChannel() {
  {
    // A callback that is about to begin finds the channel closed, and so leaves the link alone.
    const std::lock_guard lock(iolock);
    SetProtocolState(Ps::Closed);
  }
  // Waits for a running callback, which may itself be waiting for iolock; the lock must therefore
  // be released before this.
  link.reset();
}

int64_t PlxRupChannel::Now() { return Clock::Monotonic().Ticks() / TimeSpan::kTicksPerMillisecond; }

Cs PlxRupChannel::GetState() const {
  const std::lock_guard lock(iolock);
  return state;
}

Ps PlxRupChannel::GetProtocolState() const {
  const std::lock_guard lock(iolock);
  return psState;
}

// Keeps both states in step and restarts the clock that Tick measures its timeouts against.
// Setting the current state again leaves that clock alone.
void PlxRupChannel::SetProtocolState(Ps next) {
  if (next == psState) return;
  psState = next;
  state = ChannelStateOf(next);
  psTs = Now();
}

void PlxRupChannel::Open() {
  const std::lock_guard lock(iolock);
  if (state != Cs::New) throw CommsError("{} invalid open state {}", Label(), static_cast<int>(state));
  state = Cs::Opening;
  try {
    // Callbacks take iolock, so one that comes early waits until the SYN is out and the state is
    // SynSnt.
    link->Open(*this);
    // The SYN uses up one sequence: if it goes out as 100, sndSequence becomes 101, which is what
    // the SYNACK must acknowledge.
    const int32_t sequence = std::exchange(sndSequence, SequenceAfter(sndSequence));
    SendHeader(PlxSynHeader(sequence, DefaultWindow));
    lclAddr = link->LocalEndpoint();
  } catch (const std::exception&) {
    // The protocol state is still New, so this closes the link at once without a FIN, and the
    // channel cannot be opened again.
    Close();
    throw CommsError("{} error encountered while connecting", Label());
  }
  SetProtocolState(Ps::SynSnt);
  Log::Debug("{1} connection opened successfully to {0}", remAddr, Label());
}

void PlxRupChannel::OnDatagram(ByteView datagram) {
  const std::optional<PlxRupHeader> header = PlxRupHeader::From(datagram);
  if (!header) return;
  const std::lock_guard lock(iolock);
  try {
    Dispatch(*header, datagram.subspan(header->SerializedLength()));
  } catch (const std::exception& failure) {
    // A failure while a packet is processed, a handler's included, ends the connection just as a
    // broken socket does.
    OnLinkFailure(failure);
  }
}

void PlxRupChannel::OnLinkFailure(const std::exception& failure) {
  const std::lock_guard lock(iolock);
  if (state == Cs::Closed) return;
  handler.OnReceiveError(*this, failure);
  CloseNotify(nullptr, false);
}

void PlxRupChannel::Dispatch(const PlxRupHeader& header, ByteView payload) {
  switch (ReactionTo(header.cmd, psState)) {
    case Syn:
    case AckSyn:
      throw CommsError("{} unexpected packet for initiator: {}, local: {}, remote: {}", Label(), header.ToString(),
                       lclAddr, remAddr);
    case SynAck: return ReceiveSynAck(header, payload);
    case Rcv: return Receive(header, payload);
    case Dsc: return ReceiveDsc(header, payload);
    case Drain: return Trace("drained", header, payload);
    case Dup:
      // With rcvSequence at 41, a repeated SYNACK numbered 40 lies at distance -1 and is merely
      // noted. One at 41 or later cannot be a repeat and counts as a protocol error.
      if (SequenceDistance(header.sequence, rcvSequence) < 0) return Trace("underrun", header, payload);
      [[fallthrough]];
    case Bad:
      Log::Debug("{} protocol error, c={} {}, p={} {}, packet {}{}, local: {}, remote: {}", Label(),
                 static_cast<int>(state), NameOf(state), static_cast<int>(psState), EnumName(psState),
                 payload.empty() ? "" : "DATA+", header.ToString(), lclAddr, remAddr);
      // Past Open this changes nothing: the disconnect is not reported again and CloseImpl returns
      // at once.
      return CloseNotify(nullptr, false);
  }
}

void PlxRupChannel::Trace(std::string_view what, const PlxRupHeader& header, ByteView payload) const {
  Log::Debug("{} {} packet {}{}, d={}", Label(), what, payload.empty() ? "" : "DATA+", header.ToString(),
             payload.size());
}

void PlxRupChannel::ReceiveSynAck(const PlxRupHeader& header, ByteView payload) {
  if (!payload.empty()) {
    return Log::Debug("{} unexpected data: {}-{}, local: {}, remote: {}", Label(), header.SerializedLength(),
                      header.SerializedLength() + payload.size(), lclAddr, remAddr);
  }
  if (header.acknowledge != sndSequence) {
    return Log::Debug("{} unexpected acknowledge sequence: {}, expected: {}, local: {}, remote: {}", Label(),
                      header.ToString(), static_cast<uint32_t>(sndSequence), lclAddr, remAddr);
  }
  rcvSequence = SequenceAfter(header.sequence);
  // Takes the SYN off the retransmission queue before the closing ACK of the handshake goes out.
  AcknowledgeSends(header, true);
  SendHeader(PlxAckHeader(sndSequence, AcknowledgeReceives(), DefaultWindow));
  SetProtocolState(Ps::Open);
  Log::Debug("{} connected, local: {}, remote: {} ", Label(), lclAddr, remAddr);
  try {
    // Called after the state is Open, so the handler can send from within it. If it throws, the
    // connection stays up.
    handler.OnConnect(*this);
  } catch (const std::exception& failure) {
    handler.OnConnectError(*this, failure);
  }
}

void PlxRupChannel::ReceiveDsc(const PlxRupHeader& header, ByteView payload) {
  try {
    // A message that fits one packet has no fragment count, so a window of 0 bypasses the
    // assembler.
    if (header.window == 0) return handler.OnReceive(*this, payload);
    if (const std::optional<Bytes> message = dscAssembler.Assemble(header, payload)) handler.OnReceive(*this, *message);
  } catch (const std::exception&) {
    // A discardable message that cannot be delivered is discarded.
    Log::Debug("{} null message received", Label());
  }
}

// Consume has already moved rcvSequence past the FIN, so whichever packet leaves here acknowledges
// it. An open channel answers with its own FIN; one that has already sent its FIN answers with an
// ACK, and lingers in TimeWt if nothing of its own is outstanding.
void PlxRupChannel::ReceiveFin() {
  peerHasFinished = true;
  if (psState == Ps::Open) {
    SetProtocolState(Ps::LastAck);
    SendFin();
  } else if (psState == Ps::FinWt1 || psState == Ps::FinWt2) {
    SetProtocolState(sndSequence == sndAcknowledge && sndPend.IsEmpty() ? Ps::TimeWt : Ps::Closing);
    SendHeader(PlxAckHeader(sndSequence, AcknowledgeReceives(), DefaultWindow));
  } else {
    Log::Debug("{} invalid state for FIN reception, s={}", Label(), static_cast<int>(psState));
  }
}

// Called when the peer has acknowledged every sequence assigned so far. The state each test sets
// matches none of the later ones, so one call makes at most one step.
void PlxRupChannel::OnEverythingAcknowledged() {
  if (!sndPend.IsEmpty()) return;  // the FIN itself is still waiting for room in the window
  if (psState == Ps::LastAck) CloseProtocol();
  if (psState == Ps::Closing) SetProtocolState(Ps::TimeWt);
  if (psState == Ps::FinWt1) SetProtocolState(Ps::FinWt2);
}

void PlxRupChannel::OnTimer() {
  const std::lock_guard lock(iolock);
  try {
    Tick();
  } catch (const std::exception&) {
    // What could not be sent is still queued, and the limit on retransmissions ends a connection that stays so.
  }
}

void PlxRupChannel::Tick() {
  if (psState == Ps::New || psState == Ps::Closed) return;
  const int64_t elapsed = Now() - psTs;
  if (psState == Ps::TimeWt) {
    // The linger lets late packets of the peer be drained before the link closes.
    if (elapsed > ToTimeWt) CloseProtocol();
    return;
  }
  if (psState == Ps::SynSnt && elapsed > ToConnect) {
    Log::Debug("{} timer - connect ({} {}) timed out after {} milliseconds", Label(), static_cast<int>(psState),
               EnumName(psState), elapsed);
    return CloseNotify("connection timeout", true);
  }
  dscAssembler.Expire();
  SendAcknowledge(false);
  ProcessRetransmit();
}

void PlxRupChannel::Close() {
  const std::lock_guard lock(iolock);
  if (state == Cs::Closed) return;
  // Marked before anything else, so that CloseNotify reports no disconnect for an end the owner
  // asked for.
  state = Cs::Closing;
  CloseImpl();
}

void PlxRupChannel::CloseNotify(const char* error, bool force) {
  if (state == Cs::Closed) return;
  // Only the first caller finds a state other than Closing, which is why the handler hears of the
  // disconnect once.
  if (std::exchange(state, Cs::Closing) != Cs::Closing) {
    Guarded("reporting a disconnect", [&] {
      if (error) return handler.OnDisconectError(*this, PlxCommsException(error));
      handler.OnDisconnect(*this);
    });
  }
  if (force) return CloseProtocol();
  try {
    CloseImpl();
  } catch (const PlxCommsException&) {
    CloseProtocol();  // not even the FIN can be sent
  }
}

void PlxRupChannel::CloseImpl() {
  // No handshake has been completed, so there is no stream to finish with a FIN.
  if (psState == Ps::New || psState == Ps::SynSnt) return CloseProtocol();
  // In the later states a FIN has already been queued, and a second Close must not queue another.
  if (psState != Ps::SynRcv && psState != Ps::Open) return;
  SetProtocolState(Ps::FinWt1);
  try {
    SendFin();
  } catch (const std::exception&) {
    throw CommsError("{} close exception", Label());
  }
}

void PlxRupChannel::SendFin() {
  // The FIN takes a sequence like data and lines up behind sndPend, so it cannot overtake bytes
  // that still wait for the window.
  QueueData(PlxRupHeader::FINACK, {});
  output.Send(false);
}

void PlxRupChannel::CloseProtocol() {
  SetProtocolState(Ps::Closed);
  // This can run inside a callback of the link, which works because Close does not wait for
  // callbacks.
  link->Close();
  sntQueue.Clear();
  sndPend.Clear();
  rcvQueue = {};
  EndStream();
}

// Reached both when the peer's FIN has been processed and when the protocol closes; the flag lets
// only the first through.
void PlxRupChannel::EndStream() {
  if (!std::exchange(streamEnded, true)) handler.OnEndOfStream(*this);
}

}  // namespace pelluna
