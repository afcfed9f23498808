#include "protocol/messages/commands/stores/PlxSellItemSvc.h"
#include "protocol/session/PlxAC.h"
#include "protocol/session/PlxSession.h"
#include "tests/client/support/ServiceFixture.h"

namespace pelluna {
namespace {

using ServiceBase = ServiceFixture;

TEST_F(ServiceBase, ARefusalRejectsWithItsCodeAndOnlyAnExpiredSessionIsEnded) {
  int disconnects = 0;
  server->connection->Disconnected.Add(kNoOwner, [&] { ++disconnects; });
  for (const int code : {PlxAC::NOT_FOUND, PlxAC::SESSION}) {
    server->RefuseNext<PlxSellItemSvc>(code);
    const auto call = New<ServiceManager>()->Call<PlxSellItemSvc>();
    ASSERT_TRUE(Rejects(call));
    EXPECT_EQ(call.GetReason().Code(), code);
    EXPECT_EQ(disconnects, code == PlxAC::SESSION);
  }

  server->RefuseNext<PlxSellItemSvc>(PlxAC::SESSION);
  EXPECT_TRUE(Rejects(dock->CallQuietly<PlxSellItemSvc>()));
  EXPECT_EQ(disconnects, 1);
}

TEST_F(ServiceBase, ACallWithoutASessionIsRejected) {
  ServiceManager::SetSession(context->SessionMgr(), context);
  EXPECT_TRUE(Rejects(dock->GetInventory()));
  ServiceManager::SetSession(nullptr, nullptr);
  EXPECT_TRUE(Rejects(dock->GetInventory()));
}

TEST_F(ServiceBase, AnOldRootLeavesTheNewOneAndItsListenersAlone) {
  const auto newer = Spawn<SessionContext>();
  newer->Subscribe("news", [] {});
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
