#include <gtest/gtest.h>

#include "core/async/Scheduler.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/codec/PlxBitProtocolCodec.h"
#include "protocol/messages/ServerMessageFactory.h"
#include "protocol/messages/ZqMessageFactory.h"
#include "protocol/messages/commands/session/PlxHeartbeatSvc.h"
#include "protocol/messages/commands/session/PlxLogoutSvc.h"
#include "protocol/messages/commands/stores/PlxListStoresSvc.h"
#include "protocol/messages/world/pushes/PlxChangeObjectParentNotify.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/messages/world/pushes/PlxRefreshQuestParentNotify.h"
#include "protocol/session/PlxSession.h"
#include "tests/protocol/Samples.h"
#include "tests/protocol/messages/RoundTrip.h"

namespace pelluna {
namespace {

using Bus = NotificationService<Ref<PlxClientNotify>>;

MessageHeader HeaderOf(ServiceClass serviceClass, int type, int id = 1) {
  MessageHeader header(id);
  header.svcClass = serviceClass;
  header.msgType = type;
  return header;
}

template <class Call, class... Values>
std::string FrameOf(int id, Values... values) {
  PlxRequestMessage message(HeaderOf(Call::kClass, Call::kType, id), New<typename Call::PlxRequest>(values...));
  return Hex::EncodeLower(PlxBitProtocolCodec(nullptr).EncodeFrame(message));
}

struct Manager : Counted, ISessionManager {
  void QueueNotify(const Ref<PlxClientNotify>& notify) override { queued += notify->Channel(); }

  std::string queued;
};

TEST(Messages, EveryRegisteredClassRoundTrips) {
  for (const CallClass& call : MessageTables::Commands()) ExpectRoundTrip(ServiceClass::UserServer, call, true);
  for (const CallClass& call : MessageTables::Queries()) ExpectRoundTrip(ServiceClass::UserServer, call, true);
  for (const CallClass& call : MessageTables::SyncCalls()) ExpectRoundTrip(ServiceClass::SyncServer, call, true);
  for (const NotifyClass& notify : MessageTables::SyncNotifications()) ExpectRoundTrip(notify, true);
  for (const NotifyClass& push : MessageTables::Pushes()) ExpectRoundTrip(push, true);
}

TEST(Messages, KnownRequestFrames) {
  EXPECT_EQ(FrameOf<PlxLogoutSvc>(1), "0720609609c18000");
  EXPECT_EQ(FrameOf<PlxHeartbeatSvc>(2, 300, 59), "0c20609638c280e009661d8000");
  EXPECT_EQ(FrameOf<PlxListStoresSvc>(3, nullptr, nullptr), "082060964ec380c000");
}

TEST(Messages, AnUnknownClassFailsAndAnUnknownCallStillReachesAServer) {
  EXPECT_EQ(samples::FailureOf([] { ZqMessageFactory().BuildMessage(HeaderOf(ServiceClass::Location, 1)); }),
            "Error: Invalid svc class");

  PlxRequestMessage unknown(HeaderOf(ServiceClass::UserServer, 10, 5), New<samples::TextRequest>("unread"));
  Bytes payload;
  PlxBitProtocolCodec(nullptr).WriteMessage(unknown, payload);
  EXPECT_EQ(PlxBitProtocolCodec(New<ServerMessageFactory>(), WireSide::Server).ReadMessage(payload)->RequestId(), 5);
}

TEST(Pushes, ANotificationWaitsOnTheChannelOfWhatItIsAbout) {
  constexpr PlxOID kKind(4, 28, 0, 1), kQuest(4, 53, 1, 2), kStateful(4, 182, 1, 3), kPet(4, 11, 1, 4);
  const struct {
    PlxOID kind, object, sender;
    std::string suffix;
  } cases[] = {{PlxNotificationNotify::sendQuestInvite, kPet, kQuest, ""},
               {kKind, kStateful, kQuest, "OID=4-53-1-2"},
               {kKind, kQuest, kStateful, "OID=4-53-1-2"},
               {kKind, kPet, kStateful, "OID=4-182-1-3"},
               {PlxNotificationNotify::awardOffered, kPet, {}, "11"},
               {PlxNotificationNotify::awardOffered, {}, {}, ""}};
  const auto manager = New<Manager>();
  const auto session = New<PlxSession>("", 0, nullptr, nullptr, manager);
  const auto heardOn = [&](const Ref<PlxClientNotify>& push, const std::string& channel) {
    Ref<PlxClientNotify> heard;
    push->Execute(*session);
    Bus::AddListener(channel, {manager, [&](const Ref<PlxClientNotify>& posted) { heard = posted; }});
    Scheduler::RunFrame();
    Bus::Cleanup();
    return heard == push;
  };
  for (const auto& [kind, object, sender, suffix] : cases) {
    const auto push = New<PlxNotificationNotify>();
    push->Body()->oid = kind;
    push->Body()->objectID = object;
    push->Body()->sendingObjectID = sender;
    EXPECT_TRUE(heardOn(push, "PlxNotificationNotify" + suffix)) << push->ToString();
  }
  EXPECT_TRUE(heardOn(New<PlxRefreshQuestParentNotify>(), "PlxRefreshQuestParentNotify"));
  EXPECT_EQ(manager->queued, "");

  EXPECT_FALSE(heardOn(New<PlxNotificationNotify>(), "PlxNotificationNotify"));
  EXPECT_EQ(manager->queued, "PlxNotificationNotify");
}

TEST(Pushes, TextFormsLeaveAbsentFieldsBlank) {
  const auto push = New<PlxChangeObjectParentNotify>();
  push->Body()->instanceID = PlxOID(4, 24, 1, 9);
  push->Body()->state = {{"b", "1"}, {"a", "2"}};
  EXPECT_EQ(
      push->ToString(),
      "PlxChangeObjectParentNotify oldParentID =, newParentID =, newParentTemplateID =, instanceID = OID=4-24-1-9, "
      "templateID = , pid = , vid =, lid =, pos = , qth =, state = { b = 1, a = 2,  }");
  for (const NotifyClass& row : MessageTables::Pushes()) EXPECT_NO_THROW(row.newMessage()->ToString());
  EXPECT_EQ(PlxNotificationNotify::GetNotificationString(14), "AWARD_OFFERRED");
  EXPECT_EQ(PlxNotificationNotify::GetNotificationString(-77), "Not Found");
}

}  // namespace
}  // namespace pelluna
