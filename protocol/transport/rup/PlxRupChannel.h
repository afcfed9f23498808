#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "core/text/Enum.h"
#include "protocol/transport/rup/DatagramLink.h"
#include "protocol/transport/rup/PlxIRupCommHandler.h"
#include "protocol/transport/rup/PlxRupAssembler.h"
#include "protocol/transport/rup/RupCongestion.h"
#include "protocol/transport/rup/SntQueue.h"
#include "protocol/util/PlxBetterQueue.h"
#include "protocol/util/PlxPriorityQueue.h"
#include "protocol/util/PlxSQ.h"

namespace pelluna {

class PlxMessage;

/// The initiating end of a reliable, ordered byte stream over datagrams, with an unreliable way beside it for messages
/// that are marked discardable. Any thread may use it. It can be opened once.
class PlxRupChannel final : private DatagramLink::Listener, private SQFace<std::shared_ptr<SndPacket>> {
 public:
  PELLUNA_ENUM(ChannelState, New, Opening, Open, Closing, Closed);
  PELLUNA_ENUM(ProtocolState, New, SynSnt, SynRcv, Open, FinWt1, FinWt2, Closing, CloseWt, LastAck, TimeWt, Closed);

  // Sizes count bytes, windows packets and times milliseconds.
  /// The largest datagram, header included.
  static constexpr int PacketMax = 1024;
  /// The receive window told to the peer; it never changes.
  static constexpr int DefaultWindow = 100;
  static constexpr int TimerInterval = DatagramLink::TimerInterval;
  /// How long the handshake may take, and how long the end of a stream lingers.
  static constexpr int64_t ToConnect = 15'000;
  static constexpr int64_t ToTimeWt = 15'000;
  /// An acknowledge waits so long, or until a tenth of the window is unacknowledged.
  static constexpr int64_t ToAcknowledge = 20;
  static constexpr int AckFraction = 10;
  /// Retransmissions of one packet before the connection is given up.
  static constexpr int RetranLimit = 6;
  static constexpr int64_t RtoInit = RupCongestion::RtoInit;
  static constexpr int64_t RtoMin = RupCongestion::RtoMin;
  static constexpr int64_t RtoMax = RupCongestion::RtoMax;

  /// The first sequence number is random unless given. The link must not be empty.
  PlxRupChannel(std::unique_ptr<DatagramLink> link, PlxIRupCommHandler& handler,
                std::optional<int32_t> initialSequence = std::nullopt);
  ~PlxRupChannel();

  /// Sends the SYN. The handler hears the outcome.
  void Open();
  /// Ends the stream after what was sent has arrived.
  void Close();
  /// Only the message's flags matter. A failure goes to the handler.
  void Send(const PlxMessage& message, ByteView bytes);

  ChannelState GetState() const;
  ProtocolState GetProtocolState() const;
  bool IsOpen() const { return GetState() == ChannelState::Open; }
  /// How long a datagram may be stuck in the socket before others are refused.
  TimeSpan SendTimeout() const;
  void SetSendTimeout(TimeSpan value);
  /// Received packets that wait for an earlier one.
  int HeldOutOfOrder() const;

 private:
  using Packet = std::shared_ptr<SndPacket>;

  /// A header with its payload: parked until the window has room, or received ahead of its turn.
  struct Segment {
    PlxRupHeader header;
    Bytes payload;
  };
  struct ReceiveOrder {
    int32_t sequence;
    bool hasData;

    /// Whether this one is processed after `other`.
    bool operator<(const ReceiveOrder& other) const {
      return sequence != other.sequence ? SequenceDistance(sequence, other.sequence) > 0 : hasData > other.hasData;
    }
  };

  static int64_t Now();

  // The connection: PlxRupChannel.cpp.
  void OnDatagram(ByteView datagram) override;
  void OnLinkFailure(const std::exception& failure) override;
  void OnTimer() override;
  void Dispatch(const PlxRupHeader& header, ByteView payload);
  void ReceiveSynAck(const PlxRupHeader& header, ByteView payload);
  void ReceiveDsc(const PlxRupHeader& header, ByteView payload);
  void ReceiveFin();
  void OnEverythingAcknowledged();
  void Tick();
  void SetProtocolState(ProtocolState next);
  /// Notes, for debugging, a packet that is dropped on purpose.
  void Trace(std::string_view what, const PlxRupHeader& header, ByteView payload) const;
  void CloseNotify(const char* error, bool force);
  void CloseImpl();
  void CloseProtocol();
  void SendFin();
  void EndStream();

  // Sending: PlxRupChannelSend.cpp.
  std::string_view Label() const override { return "RUP"; }
  int SizeSQ(const Packet& packet) const override;
  bool SendSQ(Packet& packet) override;
  void SendHeader(const PlxRupHeader& header);
  void QueueReliable(ByteView bytes);
  void QueueDiscardable(ByteView bytes);
  void QueueData(PlxRupHeader::Command command, ByteView payload);
  void QueueInSequence(PlxRupHeader header, ByteView payload);
  void QueuePacket(const PlxRupHeader& header, ByteView payload, bool awaitsAcknowledge);
  bool QueueAgain(const Packet& packet);
  bool IsWindowFull() const;
  void PumpPending();
  void AcknowledgeSends(const PlxRupHeader& header, bool trueAck);
  void FastRetransmit();
  void ProcessRetransmit();

  // Receiving: PlxRupChannelReceive.cpp.
  void Receive(const PlxRupHeader& header, ByteView payload);
  bool AcknowledgesSomethingSent(const PlxRupHeader& header) const;
  void ProcessReceiveQueue(Segment arrived);
  std::shared_ptr<Segment> FindHeld(const Segment& arrived) const;
  void Consume(const Segment& segment);
  int32_t AcknowledgeReceives();
  void SendAcknowledge(bool force);
  std::vector<uint32_t> GetAckMask() const;

  mutable std::recursive_mutex iolock;  // guards everything below
  PlxIRupCommHandler& handler;
  // The two ends for the logs, kept here since the link may be gone when a late packet is reported.
  std::string remAddr;
  std::string lclAddr;  // once the SYN is out
  ChannelState state = ChannelState::New;
  ProtocolState psState = ProtocolState::New;
  int64_t psTs = 0;  // when psState last changed
  bool peerHasFinished = false;
  bool streamEnded = false;

  int32_t sndSequence;     // the next to assign
  int32_t sndAcknowledge;  // the lowest not yet acknowledged
  RupCongestion congestion;
  SntQueue sntQueue;
  PlxBetterQueue<Segment> sndPend;
  PlxSQImpl<Packet> output{*this, false};

  int32_t dscSequence;
  PlxRupAssembler dscAssembler;

  int32_t rcvSequence = 0;     // the next expected
  int32_t rcvAcknowledge = 0;  // the last told to the peer
  int64_t rcvLastAck = 0;      // when that was, or when the first data since arrived
  bool rcvQueueAck = false;    // packets out of order are still to be reported
  PlxPriorityQueue<std::shared_ptr<Segment>, ReceiveOrder> rcvQueue;
  Bytes input;

  std::unique_ptr<DatagramLink> link;
};

}  // namespace pelluna
