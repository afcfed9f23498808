/*
 * Checks how ServiceManager turns a refusal, an answer or a lack of session into the outcome of a
 * promise, and how one SessionContext root replaces another. The fixture's server is told first
 * what to refuse or answer; the test then makes the call and waits for its promise. The
 * Disconnected event is counted as the sign that a refusal has ended the session. The session is
 * set through a static call, so SetSession also affects services that already exist.
 */
#include "client/session/SessionContext.h"
#include "engine/scene/Time.h"
#include "protocol/messages/commands/stores/PlxSellItemSvc.h"
#include "protocol/session/PlxAC.h"
#include "protocol/session/PlxErrorMessage.h"
#include "protocol/session/PlxSession.h"
#include "protocol/session/ViewContext.h"
#include "tests/client/support/ServiceFixture.h"

namespace pelluna {
namespace {

using ServiceBase = ServiceFixture;

TEST_F(ServiceBase, ARefusalRejectsWithItsCodeAndOnlyAnExpiredSessionIsEnded) {
  int disconnects = 0;
  server->connection->Disconnected.Add(kNoOwner, [&] { ++disconnects; });
  // The order matters: the count is not reset, so it must still be 0 after NOT_FOUND and reach 1
  // with SESSION.
  for (const int code : {PlxAC::NOT_FOUND, PlxAC::SESSION}) {
    server->RefuseNext<PlxSellItemSvc>(code);
    const auto call = New<ServiceManager>()->Call<PlxSellItemSvc>();
    ASSERT_TRUE(Rejects(call));
    EXPECT_EQ(call.GetReason().Code(), code);
    EXPECT_EQ(disconnects, code == PlxAC::SESSION);
  }

  server->RefuseNext<PlxSellItemSvc>(PlxAC::SESSION);
  const auto quiet = dock->CallQuietly<PlxSellItemSvc>();
  ASSERT_TRUE(Rejects(quiet));
  // A quiet call rejects without a code and leaves the connection alone, even when the session has
  // expired.
  EXPECT_FALSE(quiet.GetReason().Code());
  EXPECT_EQ(disconnects, 1);
}

TEST_F(ServiceBase, AnAnswerResolvesTheCallWhoseServiceNobodyElseHolds) {
  server->On<PlxSellItemSvc>(&PlxSellItemSvc::PlxResponse::sellPrice, int64_t{450});
  Weak<ServiceManager> service;
  Promise<Ref<PlxSellItemSvc::PlxResponse>> call;
  {
    const auto temporary = New<ServiceManager>();
    service = temporary;
    call = temporary->Call<PlxSellItemSvc>();
  }
  // The temporary handle has gone with its scope, so the pending call is what keeps the service
  // alive.
  EXPECT_TRUE(service);
  EXPECT_EQ(Await(call)->sellPrice, 450);
}

TEST_F(ServiceBase, AHandlerOfTheCallersOwnFindsTheCallersDeferredAndReplacesTheDefault) {
  int disconnects = 0;
  server->connection->Disconnected.Add(kNoOwner, [&] { ++disconnects; });
  List<int> refused;
  const ServiceManager::RefusalHandler onError(
      kNoOwner, [&](Ref<PlxSession>, Ref<PlxErrorMessage> error, Ref<PlxRequestMessage>, ViewContext context) {
        refused.Add(error->AppCode());
        // One more than the server's code, so that the check below can tell this rejection from
        // the default one.
        context.deferred.Reject(error->AppCode() + 1);
      });
  server->RefuseNext<PlxSellItemSvc>(PlxAC::SESSION);
  const auto call = dock->CallWith<PlxSellItemSvc>(onError);
  ASSERT_TRUE(Rejects(call));
  EXPECT_EQ(call.GetReason().Code(), PlxAC::SESSION + 1);
  EXPECT_EQ(refused, List<int>{PlxAC::SESSION});
  EXPECT_EQ(disconnects, 0);
}

TEST_F(ServiceBase, ACallWithoutASessionIsRejected) {
  ServiceManager::SetSession(context->SessionMgr(), context);
  EXPECT_TRUE(Rejects(dock->GetInventory()));
  ServiceManager::SetSession(nullptr, nullptr);
  EXPECT_TRUE(Rejects(dock->GetInventory()));
}

// What a push has announced is asked for again while the server refuses it, but not for ever and not after a logout.
TEST_F(ServiceBase, AThingThatTheServerGoesOnRefusingIsAskedForAtMostFiveTimesAndNotAfterACleanup) {
  struct Asker : ServiceManager {
    Promise<int> Ask() {
      // Tries are counted from 1, so an answeredAt of 0 stands for a server that refuses to the
      // end.
      return AskAgainWhenRefused<int>([this] {
        ++asked;
        return asked == answeredAt ? Promise<int>::Resolved(asked) : Promise<int>::Rejected(PlxAC::ERR);
      });
    }
    int asked = 0;
    int answeredAt = 0;
  };
  struct Case {
    int answeredAt;
    bool cleanedUp;
    int asked;
    float seconds;
  };
  // An answer on the third try comes after 6 seconds, and the fifth refusal ends the asking after
  // 30, which fits waits of 2, 4, 8 and 16 seconds. A cleanup right after the first try rejects at
  // once.
  for (const Case& expected : {Case{3, false, 3, 6}, Case{0, false, 5, 30}, Case{0, true, 1, 0}}) {
    const auto asker = New<Asker>();
    asker->answeredAt = expected.answeredAt;
    const float start = Time::Unscaled();
    const auto answer = asker->Ask();
    if (expected.cleanedUp) asker->Cleanup();
    ASSERT_TRUE(RunUntil([&] { return !answer.IsPending(); }, 40));
    EXPECT_EQ(asker->asked, expected.asked);
    EXPECT_EQ(answer.IsRejected(), expected.answeredAt == 0);
    EXPECT_NEAR(Time::Unscaled() - start, expected.seconds, 0.5f);
  }
}

TEST_F(ServiceBase, AnOldRootLeavesTheNewOneAndItsListenersAlone) {
  const auto newer = Spawn<SessionContext>();
  newer->Subscribe("news", [] {});
  // The old root goes after the new one has taken its place, so its teardown must not clear what
  // now belongs to the newer one.
  Destroy(context->Object());
  Settle();
  EXPECT_EQ(BaseController::GetSessionContext(), newer);
  EXPECT_EQ(NotificationServiceInternal::ListenerCount("news"), 1);

  Destroy(newer->Object());
  Settle();
  EXPECT_FALSE(BaseController::GetSessionContext());
  EXPECT_EQ(NotificationServiceInternal::ListenerCount("news"), 0);
}

}  // namespace

}  // namespace pelluna
