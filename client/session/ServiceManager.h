#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/object/CallbackDelegate.h"
#include "core/text/String.h"

namespace pelluna {

class PlxClientNotify;
class PlxErrorMessage;
class PlxOID;
class PlxPlayer;
class PlxPlayerQuestObject;
class PlxQuestAwardElement;
class PlxRequestMessage;
class PlxSession;
class SessionContext;
class SessionManager;
class TemplateCacheService;
struct PlxServiceRequest;
struct PlxServiceResponse;
struct ViewContext;
enum class ServiceClass;
template <class... Args>
class NotificationService;

/// The base of the client's services: plain objects that turn operations into server calls and follow pushes.
///
///     Promise<> DockServices::Sell(List<Ref<PlxOIDIntPair>> stacks) {
///       const auto answer = co_await Call<PlxSellItemSvc>(stacks);
///       ...
///     }
///
/// A call that is under way keeps its service alive. A subscription does not.
class ServiceManager : public Counted {
 public:
  template <class Svc>
  using Answer = Promise<Ref<typename Svc::PlxResponse>>;
  using PushListener = CallbackDelegate<Ref<PlxClientNotify>>;
  /// The session's SessionErrorHandler. A caller that makes one includes protocol/session/SessionHandlers.h.
  using RefusalHandler = CallbackDelegate<Ref<PlxSession>, Ref<PlxErrorMessage>, Ref<PlxRequestMessage>, ViewContext>;

  /// The session root sets these for all services when it is made.
  static void SetSession(Weak<SessionManager> manager, Weak<SessionContext> context);
  static const Weak<SessionManager>& GetSession();
  static const Weak<SessionContext>& GetSessionContext();

  /// Sends a request, given ready-made or as all its fields in order. A refusal goes to ErrorHandler, and so rejects
  /// with the application code. Without a session the promise is rejected too.
  template <class Svc, class... Fields>
  Answer<Svc> Call(const Fields&... fields) {
    return Ask<Svc>(nullptr, fields...);
  }
  /// The same, but a refusal only rejects, without a reason: nothing is logged and the session goes on.
  template <class Svc, class... Fields>
  Answer<Svc> CallQuietly(const Fields&... fields) {
    return Ask<Svc>(&QuietRefusal(), fields...);
  }
  /// The same with any error handler. It finds the caller's deferred in the view context.
  template <class Svc, class... Fields>
  Answer<Svc> CallWith(const RefusalHandler& onError, const Fields&... fields) {
    return Ask<Svc>(&onError, fields...);
  }
  /// Sends a one-way message to the server that its header names.
  static void NotificationCall(const Ref<PlxRequestMessage>& message);

  /// Logs a refusal, rejects the caller with its application code, and ends a session that has expired.
  virtual void ErrorHandler(Ref<PlxSession> session, Ref<PlxErrorMessage> error, Ref<PlxRequestMessage> request,
                            ViewContext context);
  /// Runs when the service's owner lets it go. The base ends what Listen began.
  virtual void Cleanup();

  /// Adds a listener to a channel of pushes. Nothing happens without a session root.
  static void Subscribe(std::string_view channel, const PushListener& listener);
  static void UnSubscribe(std::string_view channel, const PushListener& listener);

  /// Tells the quest that it has collected an object, as if the server had.
  static void SendAsNotification(const PlxQuestAwardElement& award);
  static void SendAsNotification(const PlxPlayerQuestObject& questObject);

 protected:
  /// Hands the body of each push of that class to a method, until Cleanup. A second call for a channel does nothing.
  template <class Push, class Self, class Result>
  void Listen(Result (Self::*handler)(Ref<typename Push::PlxRequest>), std::string channel = Push::kChannel) {
    const auto unpack = [self = static_cast<Self*>(this), handler](const Ref<PlxClientNotify>& push) {
      (self->*handler)(BodyOf(push).As<typename Push::PlxRequest>());
    };
    ListenTo(std::move(channel), PushListener(this, unpack));
  }
  /// The same for any channel of the bus. A channel of other arguments needs protocol/bus/NotificationService.h.
  void ListenTo(std::string channel, const PushListener& listener);
  template <class... Args>
  void ListenTo(std::string channel, const CallbackDelegate<Args...>& listener) {
    if (Remember(channel)) NotificationService<Args...>::AddListener(channel, listener);
  }

  /// For an operation whose caller must hear the result before its effects: yields it, and only then runs the step.
  template <class T, class Step>
  Promise<T> YieldThen(const Promise<T>& result, Step step) {
    const Deferred<T> caller;
    caller.Follow(result);
    result.Done(this, std::move(step));
    return caller.GetPromise();
  }

  /// For what a push has announced and only the server holds: asks again while the server refuses, after waits that
  /// double, up to five times over 30 seconds, and stops when the service is cleaned up (a logout). Otherwise the
  /// player would lack the thing until the next login. The last refusal passes on.
  template <class T>
  Promise<T> AskAgainWhenRefused(std::function<Promise<T>()> ask) {
    const int cleanupsAtFirst = cleanups;
    for (int refusals = 1;; ++refusals) {
      const Promise<T> answer = ask();
      if (co_await answer.Succeeds()) co_return answer.Value();
      if (!co_await MayAskAgain(refusals, cleanupsAtFirst)) co_await answer;  // passes the refusal on
    }
  }

  /// Yields the answer's `isUpdated`.
  template <class Response>
  static Promise<bool> IsUpdated(const Promise<Ref<Response>>& answer) {
    return answer.Then(kNoOwner, [](const Ref<Response>& body) { return body->isUpdated; });
  }

  static Ref<TemplateCacheService> Templates();
  /// None before login.
  static Ref<PlxPlayer> SignedInPlayer();
  static bool IsSignedInPlayer(PlxOID playerId);
  /// The id that pushes carry for one of PlxNotificationTypes. None until the reference data is there.
  static PlxOID NotificationId(int notificationType);

 private:
  template <class Request, class... Fields>
  static Ref<Request> RequestOf(const Fields&... fields) {
    if constexpr (sizeof...(Fields) == 1 && (std::is_same_v<Fields, Ref<Request>> && ...)) {
      return Ref<Request>(fields...);
    } else {
      return New<Request>(fields...);
    }
  }

  /// Resolves the answer with the body of the server's answer, as the call's response. A refusal goes to the handler,
  /// or to ErrorHandler without one.
  template <class Svc, class... Fields>
  Answer<Svc> Ask(const RefusalHandler* onError, const Fields&... fields) {
    using Response = typename Svc::PlxResponse;
    const Deferred<Ref<Response>> answer;
    const auto resolve = [answer](const Ref<PlxServiceResponse>& body) { answer.Resolve(body.As<Response>()); };
    Send(Svc::kClass, Svc::kType, RequestOf<typename Svc::PlxRequest>(fields...), {this, resolve}, onError, answer);
    return answer.GetPromise();
  }

  /// Hands the caller's deferred on to the handlers as the view context.
  void Send(ServiceClass server, int messageType, Ref<PlxServiceRequest> body,
            CallbackDelegate<Ref<PlxServiceResponse>> onAnswer, const RefusalHandler* onError,
            const DeferredBase& caller);
  static const RefusalHandler& QuietRefusal();
  static Ref<PlxServiceRequest> BodyOf(const Ref<PlxClientNotify>& push);
  static void RejectQuietly(Ref<PlxSession>, Ref<PlxErrorMessage>, Ref<PlxRequestMessage>, ViewContext context);
  static void PostCollected(const PlxPlayerQuestObject& questObject, int quantity);
  /// False when the channel is known already.
  bool Remember(const std::string& channel);
  /// Waits before the next try, if there is to be one.
  Promise<bool> MayAskAgain(int refusals, int cleanupsAtFirst);

  std::vector<std::string> listenedChannels;
  int cleanups = 0;
};

}  // namespace pelluna
