/*
 * Tests the component bases without a network, by putting a recording root where the real session
 * root would be. BaseController finds that root for subscriptions, and ComponentServiceManager
 * sends its calls through it. The root keeps the error handler of a call, so a test can answer the
 * call later and watch what the manager does with the failure.
 */
#include <gtest/gtest.h>

#include "core/diagnostics/Log.h"
#include "protocol/components/BaseController.h"
#include "protocol/components/ComponentServiceManager.h"
#include "protocol/components/ISessionRoot.h"
#include "protocol/session/PlxErrorMessage.h"
#include "protocol/session/PlxSession.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/protocol/Samples.h"

namespace pelluna {
namespace {

using namespace samples;
using Texts = std::vector<std::string>;
using Listener = CallbackDelegate<Ref<PlxClientNotify>>;

// Makes itself the session root on creation, so a test has to spawn it before the calls it should
// see. Subscriptions are noted in calls with a plus or minus sign, and service calls as type and
// service class.
struct Root : BaseController, ISessionRoot {
  void OnCreate() override { SetSessionRoot(this); }
  Weak<SessionContext> RootContext() override { return nullptr; }
  Weak<SessionManager> RootManager() override { return nullptr; }
  void Subscribe(const String& type, const Listener&) override { calls.push_back("+" + type); }
  void UnSubscribe(const String& type, const Listener&) override { calls.push_back("-" + type); }
  void ServiceCall(int type, ServiceClass serviceClass, const Ref<PlxService::PlxRequest>&,
                   const PlxSession::CallResponseHandler&, const PlxSession::CallErrorHandler& errorHandler,
                   const ViewContext& viewContext) override {
    calls.push_back(fmt::format("{} of {}", type, static_cast<int>(serviceClass)));
    // The handlers are captured by copy because refuse runs after ServiceCall has returned. Each
    // call replaces refuse, so only the latest call can be answered.
    refuse = [=](const Ref<PlxSession>& session, int appCode) {
      errorHandler(session, New<PlxErrorMessage>(MessageHeader().Answer(5, appCode)), nullptr, viewContext);
    };
  }
  void NotificationCall(ServiceClass, const Ref<PlxRequestMessage>&) override {}

  Texts calls;
  std::function<void(const Ref<PlxSession>&, int)> refuse;
};

struct Service : ComponentServiceManager {
  ServiceClass GetServiceClass() const override { return ServiceClass::SyncServer; }
  bool RequireAuthentication() const override { return true; }
};

TEST(BaseController, SubscribesOnlyWhileThereIsARoot) {
  const Ref<BaseController> controller = Spawn<BaseController>();
  controller->Subscribe("Early", {});
  const Ref<Root> root = Spawn<Root>();
  controller->Subscribe("PlxChatNotify", {});
  controller->UnSubscribe("PlxChatNotify", {});
  // The Ref keeps the destroyed root's memory alive, so its calls can still be read below, while
  // the controller no longer reaches it.
  DestroyNow(root->Object());
  controller->Subscribe("Late", {});
  EXPECT_EQ(root->calls, (Texts{"+PlxChatNotify", "-PlxChatNotify"}));
  EXPECT_FALSE(BaseController::GetSession());
  EXPECT_TRUE(root->IsGameObjectNull());
  EXPECT_FALSE(controller->IsGameObjectNull());
}

TEST(ComponentServiceManager, AnErrorRejectsTheCallerAndThenEndsAnExpiredSession) {
  const auto root = Spawn<Root>();
  const auto service = Spawn<Service>();
  const auto session = New<PlxSession>("server", 1, nullptr, nullptr, nullptr);
  Texts heard;
  const Log::Listener log([&](Log::Level, std::string_view line) { heard.emplace_back(line); });

  service->ServiceCall(56, nullptr, {});
  root->refuse(session, 18);
  const Deferred<int> deferred;
  deferred.GetPromise().Fail(kNoOwner, [&](const Reason& reason) { heard.push_back(reason.ToString()); });
  service->ServiceCall(57, nullptr, {}, {}, deferred);
  root->refuse(session, 43);

  EXPECT_EQ(root->calls, (Texts{"56 of 19", "57 of 19"}));
  // The log and the rejected promise write into one list, which proves their order: the error is
  // logged, the caller gets 43, and only then does the session disconnect. Code 18 leaves the
  // session alone.
  EXPECT_EQ(heard, (Texts{"Error:  RC =  5 AC = 18", "Error:  RC =  5 AC = 43", "43", "Disconnected"}));
  EXPECT_EQ(session->State(), PlxSession::ConnectionState::SessionExpired);
}

TEST(ComponentServiceManager, TypedBodiesMustBeOfExactlyThatClass) {
  const auto response = New<PlxResponseMessage>(MessageHeader(), New<TextResponse>());
  EXPECT_TRUE(Service::GetResponseBody<TextResponse>(response));
  // The body is there, but asking for it under the general type yields nothing.
  EXPECT_FALSE(Service::GetResponseBody<PlxService::PlxResponse>(response));
  EXPECT_FALSE(Service::GetRequestBody<TextRequest>(nullptr));
}

}  // namespace
}  // namespace pelluna
