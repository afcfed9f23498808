#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/async/PendingWork.h"
#include "core/object/Event.h"
#include "core/text/Enum.h"
#include "core/text/String.h"
#include "core/time/TimeSpan.h"
#include "protocol/codec/FrameDecoder.h"
#include "protocol/session/ConnectionResult.h"
#include "protocol/session/ISessionManager.h"
#include "protocol/session/PlxService.h"
#include "protocol/session/ServiceClass.h"
#include "protocol/session/SessionHandlers.h"
#include "protocol/session/ViewContext.h"
#include "protocol/transport/PlxITransport.h"

namespace pelluna {

class PlxErrorMessage;
class PlxIProtocolCodec;
class PlxMessage;
class PlxRequestMessage;
class PlxResponseMessage;

/// One connection to one server: queues messages, pairs answers with their handlers, hands on pushes, and after a loss
/// reconnects, logs in again and re-sends what was not answered. A written request that is never sent again (login,
/// logout, heartbeat and the like) fails with a time-out when the connection that owed its answer is lost. Its owner
/// calls Update once a frame. Any handler may close the session and drop it.
class PlxSession : public Counted {
 public:
  PELLUNA_ENUM(ConnectionState, Idle, Closed, Opening, Open, FailedToConnect, Lost, Reconnecting, Reconnected, Closing,
               ReconnectFailed, SessionExpired);

  using CallResponseHandler = SessionResponseHandler;
  using CallErrorHandler = SessionErrorHandler;
  using MessageRequestHandler = SessionMessageHandler;

  /// Attempts after the first, so a connection that stays away is tried six times.
  static constexpr int kReconnectRetries = 5;
  static constexpr TimeSpan kRetryInterval = TimeSpan::FromSeconds(5);
  /// An unfinished frame that receives nothing for longer ends the connection as lost.
  static constexpr TimeSpan kLongestStall = TimeSpan::FromSeconds(15);

  PlxSession(String host, int port, Ref<PlxITransport> transport, Ref<PlxIProtocolCodec> codec,
             Weak<ISessionManager> parent);

  ConnectionResult Open(String host, int port);
  /// For good: a closed session never writes again.
  void Close();
  /// Ends a session that the server no longer knows.
  void DoDisconnect();
  /// Forgets queued messages and push handlers, but not the handlers of requests.
  void ClearQueues();
  /// Writes one message, reads one chunk and delivers what is complete. Throws PlxCommsException after a frame that
  /// could not be decoded, which counts as a lost connection; so does a frame that stops arriving.
  void Update();
  /// Writes every queued message at once, and reads and delivers nothing, for a client whose frames stand still.
  void WriteQueued();

  /// Queues a request. One of the handlers runs when its answer arrives, however late that is.
  void SendMessage(ServiceClass serviceClass, int messageType, Ref<PlxService::PlxRequest> body,
                   CallResponseHandler successHandler = {}, CallErrorHandler errorHandler = {},
                   ViewContext viewContext = {});
  /// Queues a ready message, usually a notification, with no handlers.
  void SendMessage(const Ref<PlxRequestMessage>& message);
  /// For pushes of this type that are no PlxIExecutable. The handler's owner is held weakly.
  void RegisterMessageHandler(int messageType, const MessageRequestHandler& handler);

  /// Sees every message that a session writes and every one that it reads off its connection, in order, with its
  /// frame: for a tool that keeps a record of the traffic, such as a journey's. None by default.
  using Watcher = std::function<void(const PlxMessage& message, bool written, ByteView frame)>;
  static void Watch(Watcher watcher);

  ConnectionState State() const { return mState; }
  bool IsOpen() const;
  const Weak<ISessionManager>& Parent() const { return parent; }
  const Ref<PlxITransport>& Transport() const { return transport; }
  const Ref<PlxIProtocolCodec>& Codec() const { return codec; }
  std::string ToString() const;

  Event<Ref<PlxSession>> ConnectionOpen;
  Event<Ref<PlxSession>> ConnectionClose;
  /// The session has given up or expired.
  Event<Ref<PlxSession>> Disconnected;
  Event<Ref<PlxSession>> ConnectionLost;
  Event<Ref<PlxSession>> ConnectionRestored;
  /// Raised on a new connection after a loss. A handler stores the re-login request in the second argument.
  Event<Ref<PlxSession>, Ref<PlxRequestMessage>*> ReconnectMessageHandler;

 private:
  struct PlxHandlerPair {
    Ref<PlxRequestMessage> request;
    CallResponseHandler successHandler;
    CallErrorHandler failureHandler;
    ViewContext viewContext;
    TimeSpan startTime;
  };

  void Enqueue(const Ref<PlxRequestMessage>& message, CallResponseHandler successHandler, CallErrorHandler errorHandler,
               ViewContext viewContext);
  void HandleOpen(bool connected);
  bool AdvanceConnection();
  bool PollOpening();
  void Reconnect();
  void RetryOrGiveUp();
  void LoseConnection();
  void FailWhatIsNotSentAgain();
  void CloseTransport();
  void ReportDisconnect();

  void StartReLogin();
  void OnReLoginSuccess();
  void OnReLoginFailure(int appCode);

  void WriteNext();
  bool Write(const PlxRequestMessage& message, ByteView frame);
  void FailUnencodable(const PlxRequestMessage& message);
  void ReadNext();
  bool ReceiveChunk();
  void LoseAStalledFrame();
  void Sort(const Ref<PlxMessage>& message);
  void DeliverAnswers();
  void DeliverPushes();

  bool IsWaitingForServer() const;
  void UpdatePendingWork();

  String mHost;
  int mPort;
  Ref<PlxITransport> transport;
  Ref<PlxIProtocolCodec> codec;
  Weak<ISessionManager> parent;

  ConnectionState mState = ConnectionState::Closed;
  bool awaitsOpenCallback = false;
  bool openEventFired = false;
  bool stopping = false;
  int reconnectRetries = kReconnectRetries;
  TimeSpan lostConnectionTime;

  std::deque<Ref<PlxRequestMessage>> outRequestQueue;
  std::deque<Ref<PlxMessage>> responseQueue;
  std::deque<Ref<PlxMessage>> inRequestQueue;
  std::map<int, Ref<PlxRequestMessage>> retryOutRequests;
  std::map<int, PlxHandlerPair> responseHandlers;
  std::map<int, MessageRequestHandler> messageRequestHandlers;

  Bytes chunk;
  FrameDecoder frames;
  int framesConnection = 0;           // whose bytes `frames` holds
  bool framesLostTheirPlace = false;  // half a frame of that connection was thrown away
  TimeSpan lastReceiveTime;

  std::set<int> awaited;  // requests written on this connection and not yet answered
  std::optional<PendingWork> pendingWork;
};

}  // namespace pelluna
