#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "client/session/SessionManager.h"
#include "protocol/session/PlxSession.h"

namespace pelluna {

class PlxPlayerHome;

/// A session manager whose server is a script. Each call is answered on the frame after it was sent.
class FakeSession : public SessionManager {
 public:
  /// Answers a call with what `fill(request, answer)` makes of an empty answer. A call without a script fails the test.
  template <class Svc, class Fill>
  void On(Fill fill) {
    scripts[Svc::kType] = [fill](const PlxService::PlxRequest& request) -> Ref<PlxService::PlxResponse> {
      const auto answer = New<typename Svc::PlxResponse>();
      fill(dynamic_cast<const typename Svc::PlxRequest&>(request), *answer);
      return answer;
    };
  }
  /// Answers with nothing but one field.
  template <class Svc, class Field, class Value>
  void On(Field Svc::PlxResponse::* field, Value value) {
    On<Svc>([=](const auto&, auto& answer) { answer.*field = value; });
  }
  /// Answers with an empty body.
  template <class Svc>
  void On() {
    On<Svc>([](const auto&, auto&) {});
  }
  template <class Svc>
  void RefuseNext(int appCode) {
    refusals[Svc::kType] = appCode;
  }
  /// Answers the next call as one whose answer never came, as when the connection went down with it.
  template <class Svc>
  void TimeOutNext() {
    timeouts.insert(Svc::kType);
  }

  /// The requests of one call so far.
  template <class Svc>
  List<Ref<typename Svc::PlxRequest>> Sent() const {
    const auto bodies = sent.Select([](const auto& body) { return body.template As<typename Svc::PlxRequest>(); });
    return bodies.Where([](const auto& body) { return body != nullptr; });
  }

  void SetCurrentHome(Ref<PlxPlayerHome> home) { currentHome = home; }
  void ServiceCall(int messageType, ServiceClass serviceClass, const Ref<PlxService::PlxRequest>& request,
                   const PlxSession::CallResponseHandler& handler, const PlxSession::CallErrorHandler& errorHandler,
                   const ViewContext& viewContext) override;
  void NotificationCall(ServiceClass, const Ref<PlxRequestMessage>& message) override { notified.Add(message); }

  List<Ref<PlxService::PlxRequest>> sent;
  /// The one-way messages so far.
  List<Ref<PlxRequestMessage>> notified;
  /// What handlers are given as the session that answered. It is connected to nothing.
  Ref<PlxSession> connection = New<PlxSession>("nowhere", 0, nullptr, nullptr, nullptr);

 private:
  std::map<int, std::function<Ref<PlxService::PlxResponse>(const PlxService::PlxRequest&)>> scripts;
  std::map<int, int> refusals;
  std::set<int> timeouts;
};

}  // namespace pelluna
