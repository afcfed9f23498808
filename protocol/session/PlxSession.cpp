/*
 * Runs one connection to a server as a state machine, driven mostly by calls of Update. Enqueue
 * stores a request's handlers by id and queues the message. An Update advances the connection and,
 * unless that ends its turn, writes one message, reads one chunk, and delivers the answers and
 * pushes sorted out of it. When the connection drops, LoseConnection sets the state for a later
 * retry, and messages kept for resending return to the queue once the re-login has succeeded. A
 * raised event may close the session, which is why the state is tested again after several of
 * them.
 */
#include "protocol/session/PlxSession.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "core/time/Clock.h"
#include "protocol/codec/PlxCommsException.h"
#include "protocol/codec/PlxIProtocolCodec.h"
#include "protocol/session/PlxAC.h"
#include "protocol/session/PlxErrorMessage.h"
#include "protocol/session/PlxIExecutable.h"
#include "protocol/session/PlxNotifyMsg.h"
#include "protocol/session/PlxRequestMessage.h"
#include "protocol/session/PlxResponseMessage.h"
#include "protocol/session/PlxResultCode.h"

namespace pelluna {
namespace {

using enum PlxSession::ConnectionState;

constexpr size_t kChunkSize = 8192;

// One watcher serves every session of the process, and Watch replaces it.
PlxSession::Watcher& TheWatcher() {
  static PlxSession::Watcher watcher;
  return watcher;
}

bool IsKeptForResending(const MessageHeader& header) {
  // Register player, login, logout, heartbeat, register parent, login parent.
  constexpr std::array kOnceOnly = {3, 15, 19, 113, 593, 594};
  // Requests to other servers pass here, so the listed numbers count only for UserServer requests
  // and for notifications: a request of type 15 is not kept for UserServer but is kept for another
  // class.
  if (!header.IsNotify() && header.svcClass != ServiceClass::UserServer) return true;
  return std::find(kOnceOnly.begin(), kOnceOnly.end(), header.msgType) == kOnceOnly.end();
}

template <class T>
T TakeFirst(std::deque<T>& queue) {
  // Taken out before it is handled, so that a handler may add to the queue or clear it.
  T first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace

PlxSession::PlxSession(String host, int port, Ref<PlxITransport> transport, Ref<PlxIProtocolCodec> codec,
                       Weak<ISessionManager> parent)
    : mHost(std::move(host)),
      mPort(port),
      transport(std::move(transport)),
      codec(std::move(codec)),
      parent(std::move(parent)) {}

bool PlxSession::IsOpen() const {
  // Reading also goes on in Reconnected, where the answer to the re-login is awaited; WriteNext is
  // stricter and wants Open. That state is written in full because Open alone names the method
  // here.
  return mState == Opening || mState == ConnectionState::Open || mState == Reconnected;
}

void PlxSession::Watch(Watcher watcher) { TheWatcher() = std::move(watcher); }

std::string PlxSession::ToString() const { return mHost ? fmt::format(" at {}:{}", mHost, mPort) : " at NULL"; }

ConnectionResult PlxSession::Open(String host, int port) {
  if (mState != Closed) return {ConnectionResultStatus::AlreadyOpen};
  mHost = std::move(host);
  mPort = port;
  mState = Idle;
  try {
    transport->Open(mHost, mPort, CallbackDelegate<bool>(this, &PlxSession::HandleOpen).Weakly());
  } catch (const std::exception& failure) {
    Log::Debug("Failed to connect: {} {}", ToString(), failure.what());
    return {ConnectionResultStatus::FailedToConnect, failure.what()};
  }
  // The transport may have called HandleOpen before Open returned; only if it has not does Update
  // need to poll for it.
  awaitsOpenCallback = mState == Idle;
  UpdatePendingWork();
  return {ConnectionResultStatus::WaitingToConnect};
}

void PlxSession::HandleOpen(bool connected) {
  awaitsOpenCallback = false;
  mState = connected ? ConnectionState::Open : Opening;
  // The event is left to AdvanceConnection, so no handler of it runs inside the transport's
  // callback.
  if (connected) openEventFired = true;
}

void PlxSession::Close() {
  // Keeps the session alive while its handlers run, since one of them may drop the last outside
  // reference.
  const Ref<PlxSession> self = this;
  // Set first, so that a failure during the shutdown does not start a reconnection.
  stopping = true;
  mState = Closing;
  CloseTransport();
  mState = Closed;
  UpdatePendingWork();
  ConnectionClose.Raise(self);
  ConnectionOpen.Clear();
  ConnectionClose.Clear();
  ReconnectMessageHandler.Clear();
  Disconnected.Clear();
}

void PlxSession::DoDisconnect() {
  const Ref<PlxSession> self = this;
  ClearQueues();
  mState = SessionExpired;
  ReportDisconnect();
}

void PlxSession::ClearQueues() {
  outRequestQueue.clear();
  inRequestQueue.clear();
  responseQueue.clear();
  messageRequestHandlers.clear();
}

void PlxSession::SendMessage(ServiceClass serviceClass, int messageType, Ref<PlxService::PlxRequest> body,
                             CallResponseHandler successHandler, CallErrorHandler errorHandler,
                             ViewContext viewContext) {
  Enqueue(New<PlxRequestMessage>(serviceClass, messageType, std::move(body)), std::move(successHandler),
          std::move(errorHandler), std::move(viewContext));
}

void PlxSession::SendMessage(const Ref<PlxRequestMessage>& message) { Enqueue(message, {}, {}, {}); }

void PlxSession::Enqueue(const Ref<PlxRequestMessage>& message, CallResponseHandler successHandler,
                         CallErrorHandler errorHandler, ViewContext viewContext) {
  if (message->Header().IsRequest()) {
    const int id = message->RequestId();
    // Refused before anything is stored, so the first request keeps its handlers and the queue
    // stays as it was.
    if (responseHandlers.contains(id)) throw ArgumentError("Request {} is already waiting for its answer", id);
    responseHandlers[id] = {message, std::move(successHandler), std::move(errorHandler), std::move(viewContext),
                            Clock::Monotonic()};
  }
  outRequestQueue.push_back(message);
  UpdatePendingWork();
}

void PlxSession::RegisterMessageHandler(int messageType, const MessageRequestHandler& handler) {
  messageRequestHandlers[messageType] = handler.Weakly();
}

void PlxSession::Update() {
  const Ref<PlxSession> self = this;
  if (AdvanceConnection()) {
    WriteNext();
    ReadNext();
    DeliverAnswers();
    DeliverPushes();
  }
  UpdatePendingWork();
}

void PlxSession::WriteQueued() {
  const Ref<PlxSession> self = this;
  while (!outRequestQueue.empty()) {
    const size_t before = outRequestQueue.size();
    WriteNext();
    if (outRequestQueue.size() == before) break;  // not open, or the connection went with the write
  }
  UpdatePendingWork();
}

// Gives whether the rest of this frame's work is to be done.
bool PlxSession::AdvanceConnection() {
  if (mState == Idle && awaitsOpenCallback) transport->Poll();
  if ((mState == Opening || mState == Reconnecting) && !PollOpening()) return false;
  if (mState == SessionExpired) {
    mState = Closed;
    ReportDisconnect();
    return false;
  }
  if (std::exchange(openEventFired, false)) ConnectionOpen.Raise(this);
  // A closed session still goes on to deliver what it has received; WriteNext and ReadNext then do
  // nothing.
  if (stopping) return true;
  if (mState == Lost && Clock::Monotonic() - lostConnectionTime > kRetryInterval) {
    Reconnect();
    return false;
  }
  if (mState == ReconnectFailed) {
    RetryOrGiveUp();
    return false;
  }
  return true;
}

// Gives false while the transport is still connecting.
bool PlxSession::PollOpening() {
  try {
    if (!transport->WaitToOpen()) return false;
  } catch (const PlxDisconnectException&) {
    LoseConnection();
    return true;
  }
  if (mState == Reconnecting) {
    StartReLogin();
  } else {
    HandleOpen(true);
  }
  return true;
}

void PlxSession::Reconnect() {
  mState = Reconnecting;
  Log::Info("Reconnecting:: {}", mHost);
  if (!Guarded("reconnecting", [&] { transport->Open(mHost, mPort, nullptr); })) LoseConnection();
}

void PlxSession::RetryOrGiveUp() {
  // The count is tested before it is lowered: from 2, two failures lead to another wait and the
  // third reports the disconnect.
  if (reconnectRetries-- != 0) {
    LoseConnection();
  } else {
    ReportDisconnect();
  }
}

void PlxSession::LoseConnection() {
  if (stopping) return;
  ConnectionLost.Raise(this);
  if (stopping) return;  // closed by a handler
  // Taken after the handlers, so the time they use does not shorten the pause before the retry.
  lostConnectionTime = Clock::Monotonic();
  // Must come before CloseTransport, which empties awaited.
  FailWhatIsNotSentAgain();
  const bool waitsForRetry = mState == Opening || mState == ConnectionState::Open || mState == ReconnectFailed;
  // A loss while Open leads to Lost and its pause; a loss during a reconnection leads to
  // ReconnectFailed, where RetryOrGiveUp uses up one try first.
  if (mState != SessionExpired) mState = waitsForRetry ? Lost : ReconnectFailed;
  CloseTransport();
  UpdatePendingWork();
}

// The answers that the lost connection took with it will never come for requests that are not sent again, so their
// callers hear of the failure rather than wait for ever.
void PlxSession::FailWhatIsNotSentAgain() {
  for (const int id : awaited) {
    const auto pair = responseHandlers.find(id);
    if (pair == responseHandlers.end() || IsKeptForResending(pair->second.request->Header())) continue;
    responseQueue.push_back(New<PlxTimeoutErrorMessage>(id));
  }
}

void PlxSession::CloseTransport() {
  // A frame was cut off, so further bytes of the same connection would start in its middle; the
  // mark makes ReceiveChunk throw them away until another connection's bytes come.
  if (frames.HasUnreadBytes()) framesLostTheirPlace = framesConnection != 0;
  frames.Reset();
  awaited.clear();
  if (transport->CanBeShutdown()) transport->Shutdown();
  transport->Close();
}

void PlxSession::ReportDisconnect() {
  UpdatePendingWork();
  Log::Info("Disconnected");
  Disconnected.Raise(this);
}

void PlxSession::StartReLogin() {
  mState = Reconnected;
  const bool asked = !ReconnectMessageHandler.IsEmpty();
  Ref<PlxRequestMessage> request;
  ReconnectMessageHandler.Raise(this, &request);
  if (mState != Reconnected) return;
  if (!request) {
    // With a handler that gave no request, ConnectionOpen is raised again; with no handler at all,
    // it is not.
    if (asked) openEventFired = true;
    return OnReLoginSuccess();
  }

  // The session is an argument of both handlers, so neither need keep it alive.
  responseHandlers[request->RequestId()] = {
      request,
      [](const Ref<PlxSession>& session, auto&&...) { session->OnReLoginSuccess(); },
      [](const Ref<PlxSession>& session, const Ref<PlxErrorMessage>& error, auto&&...) {
        session->OnReLoginFailure(error->AppCode());
      },
      {},
      Clock::Monotonic()};
  Bytes frame;
  if (!Guarded("encoding the re-login", [&] { frame = codec->EncodeFrame(*request); })) return LoseConnection();
  // Goes round the queue, since WriteNext sends nothing until the state is Open; queued messages
  // thus wait for the re-login.
  Write(*request, frame);
}

void PlxSession::OnReLoginSuccess() {
  // An answer may come after the state has moved on, and must not reopen a lost or closed session.
  if (mState != Reconnected) return;
  reconnectRetries = kReconnectRetries;
  mState = ConnectionState::Open;
  ConnectionRestored.Raise(this);
  // These line up behind messages already queued. Emptying the map first lets WriteNext record
  // each again when it is sent.
  for (auto& [id, message] : std::exchange(retryOutRequests, {})) outRequestQueue.push_back(std::move(message));
}

void PlxSession::OnReLoginFailure(int appCode) {
  if (mState != Reconnected) return;
  // An expired session is closed by the next Update; another code only uses up a try.
  mState = appCode == PlxAC::SESSION ? SessionExpired : ReconnectFailed;
  CloseTransport();
}

void PlxSession::WriteNext() {
  if (mState != ConnectionState::Open || stopping || outRequestQueue.empty()) return;
  const Ref<PlxRequestMessage> message = outRequestQueue.front();
  Bytes frame;
  try {
    frame = codec->EncodeFrame(*message);
  } catch (const std::exception& failure) {
    Log::Error("Dropped a message of type {} that cannot be encoded: {}", message->Header().msgType, failure.what());
    // Left in place, it would fail again at every write and hold up those behind it.
    outRequestQueue.pop_front();
    return FailUnencodable(*message);
  }
  // A message whose write failed stays at the front of the queue for a later try.
  if (!Write(*message, frame)) return;
  outRequestQueue.pop_front();
  if (IsKeptForResending(message->Header())) retryOutRequests[message->RequestId()] = message;
}

bool PlxSession::Write(const PlxRequestMessage& message, ByteView frame) {
  try {
    transport->Send(message, frame);
  } catch (const std::exception&) {
    LoseConnection();
    return false;
  }
  // Only after a successful send, so that LoseConnection does not fail a request that is still
  // queued.
  if (message.Header().IsRequest()) awaited.insert(message.RequestId());
  if (TheWatcher()) TheWatcher()(message, true, frame);
  return true;
}

void PlxSession::FailUnencodable(const PlxRequestMessage& message) {
  if (!message.Header().IsRequest()) return;
  // Takes the way of a server's answer, so the caller's failure handler hears of it in
  // DeliverAnswers.
  responseQueue.push_back(New<PlxErrorMessage>(message.Header().Answer(PlxResultCode::SERIALIZE, PlxAC::ERR)));
}

void PlxSession::ReadNext() {
  if (!IsOpen() || stopping) return;
  if (!ReceiveChunk()) return LoseAStalledFrame();
  if (stopping) return;
  try {
    while (const auto payload = frames.Next(*codec)) {
      const Ref<PlxMessage> message = codec->ReadMessage(*payload);
      if (message && message->HasHeader() && TheWatcher()) TheWatcher()(*message, false, *payload);
      Sort(message);
    }
  } catch (const std::exception& failure) {
    // Built before LoseConnection, which resets the frames and with them the position and length.
    const auto error = CommsError("Error in read loop:{} reader.BaseStream.Position = {} reader.BaseStream.Length{}",
                                  failure.what(), frames.Position(), frames.Length());
    LoseConnection();
    // Passes out of Update; messages already sorted stay queued for the next call.
    throw error;
  }
}

// A frame that the server began and stopped sending would take in every later push and answer, so that the session
// heard nothing again. Frames come whole, or their rest follows at once.
void PlxSession::LoseAStalledFrame() {
  if (!IsOpen() || stopping || !frames.HasUnreadBytes()) return;
  if (Clock::Monotonic() - lastReceiveTime <= kLongestStall) return;
  Log::Warning("No byte of an unfinished frame came for {} s{}; the connection is lost", kLongestStall.TotalSeconds(),
               ToString());
  LoseConnection();
}

bool PlxSession::ReceiveChunk() {
  chunk.resize(kChunkSize);
  size_t count = 0;
  try {
    count = transport->Receive(chunk);
  } catch (const std::exception&) {
    LoseConnection();
  }
  if (count == 0) return false;
  lastReceiveTime = Clock::Monotonic();

  // No connection's bytes may continue a frame of another, or be read from the middle of one.
  if (const int connection = transport->ConnectionOfLastReceive(); connection != framesConnection) {
    frames.Reset();
    framesConnection = connection;
    framesLostTheirPlace = false;
  }
  if (framesLostTheirPlace) return false;
  frames.Append(ByteView(chunk).first(count));
  return true;
}

void PlxSession::Sort(const Ref<PlxMessage>& message) {
  if (!message || !message->HasHeader()) return;
  // Kept for DeliverPushes, as answers are for DeliverAnswers, so neither kind of handler runs
  // inside the read loop.
  if (message.Is<PlxNotifyMsg>()) return inRequestQueue.push_back(message);
  responseQueue.push_back(message);
  retryOutRequests.erase(message->RequestId());
  awaited.erase(message->RequestId());
}

void PlxSession::DeliverAnswers() {
  while (!responseQueue.empty()) {
    const Ref<PlxMessage> answer = TakeFirst(responseQueue);
    // Taken out before the call, so each handler pair runs at most once and a second answer finds
    // nothing.
    const auto entry = responseHandlers.extract(answer->RequestId());
    if (!entry) {
      Log::Debug("No handler found for requestid {} : Message type {}", answer->RequestId(), answer->Header().msgType);
      continue;
    }
    const PlxHandlerPair& pair = entry.mapped();
    if (answer->ResultCode() != PlxResultCode::OK) {
      pair.failureHandler.InvokeGuarded(this, answer.As<PlxErrorMessage>(), pair.request, pair.viewContext);
    } else if (const auto response = answer.As<PlxResponseMessage>()) {
      // Counted from Enqueue, so for a request sent again it includes the outage.
      response->SetExecutionTime(static_cast<int>((Clock::Monotonic() - pair.startTime).TotalMilliseconds()));
      pair.successHandler.InvokeGuarded(this, response, pair.request, pair.viewContext);
    }
  }
}

void PlxSession::DeliverPushes() {
  while (!inRequestQueue.empty()) {
    const Ref<PlxMessage> push = TakeFirst(inRequestQueue);
    // An executable push acts by itself, even if a handler is registered for its type.
    if (const auto executable = push.As<PlxIExecutable>()) {
      Guarded("executing a push", [&] { executable->Execute(*this); });
    } else if (const auto found = messageRequestHandlers.find(push->Header().msgType);
               found != messageRequestHandlers.end()) {
      // Calls a copy, because the handler may clear or change the map that holds the original.
      MessageRequestHandler(found->second).InvokeGuarded(this, push);
    } else {
      Log::Debug("No of messages in the request queue:{}", messageRequestHandlers.size());
      Log::Debug("No handler found for the Message request: {}", push->ToString());
    }
  }
}

// The pause before a reconnection is no such wait: it ends only when time goes on.
bool PlxSession::IsWaitingForServer() const {
  if (stopping) return false;
  if (mState == Idle) return awaitsOpenCallback;
  // A notification counts while it is queued, a request until its answer has come.
  if (mState == ConnectionState::Open) return !outRequestQueue.empty() || !awaited.empty();
  return mState == Opening || mState == Reconnecting || mState == Reconnected;
}

void PlxSession::UpdatePendingWork() {
  if (!IsWaitingForServer()) return pendingWork.reset();
  if (!pendingWork) pendingWork.emplace();
}

}  // namespace pelluna
