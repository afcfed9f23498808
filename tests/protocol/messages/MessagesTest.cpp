/*
 * Checks that messages keep their bytes, their field places and their delivery. Round trips cover
 * the registered classes, but they cannot notice two fields swapped in both reading and writing,
 * so fixed frames and one captured answer pin the order as well. The push tests then follow a
 * notification from Execute through the bus to a listener, or to the session manager when it is
 * not posted. The helpers at the top build headers and frames and stand in for that manager.
 */
#include <gtest/gtest.h>

#include "core/async/Scheduler.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/codec/PlxBitProtocolCodec.h"
#include "protocol/messages/ServerMessageFactory.h"
#include "protocol/messages/ZqMessageFactory.h"
#include "protocol/messages/commands/session/PlxHeartbeatSvc.h"
#include "protocol/messages/commands/session/PlxLogoutSvc.h"
#include "protocol/messages/commands/stores/PlxListStoresSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerAvatarsSvc.h"
#include "protocol/messages/queries/reference/PlxGetPublicItemsByOIDsSvc.h"
#include "protocol/messages/queries/reference/PlxGetSiteFrameSvc.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectParentNotify.h"
#include "protocol/messages/world/pushes/PlxDestroyObjectNotify.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/messages/world/pushes/PlxRefreshQuestParentNotify.h"
#include "protocol/messages/world/sync/PlxSyncReLoginSvc.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/session/PlxResponseMessage.h"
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

// Builds the request of Call from the given field values, in the order its constructor takes them.
// The codec gets no message factory, since that is needed for reading and this only writes. The
// first byte of the result counts the bytes after it: 07 stands before seven.
template <class Call, class... Values>
std::string FrameOf(int id, Values... values) {
  PlxRequestMessage message(HeaderOf(Call::kClass, Call::kType, id), New<typename Call::PlxRequest>(values...));
  return Hex::EncodeLower(PlxBitProtocolCodec(nullptr).EncodeFrame(message));
}

// Joins the channels of queued notifications without a separator, so an exact match on queued also
// proves that just one arrived.
struct Manager : Counted, ISessionManager {
  void QueueNotify(const Ref<PlxClientNotify>& notify) override { queued += notify->Channel(); }

  std::string queued;
};

// The loops go over the message tables, so a new row is covered without a change here. Calls need
// their service class passed in: commands and queries go to the user server, sync calls to the
// sync server.
TEST(Messages, EveryRegisteredClassRoundTrips) {
  for (const CallClass& call : MessageTables::Commands()) ExpectRoundTrip(ServiceClass::UserServer, call, true);
  for (const CallClass& call : MessageTables::Queries()) ExpectRoundTrip(ServiceClass::UserServer, call, true);
  for (const CallClass& call : MessageTables::SyncCalls()) ExpectRoundTrip(ServiceClass::SyncServer, call, true);
  for (const NotifyClass& notify : MessageTables::SyncNotifications()) ExpectRoundTrip(notify, true);
  for (const NotifyClass& push : MessageTables::Pushes()) ExpectRoundTrip(push, true);
}

TEST(Messages, KnownRequestFrames) {
  EXPECT_EQ(FrameOf<PlxLogoutSvc>(1), "0720609609c18000");
  EXPECT_EQ(FrameOf<PlxHeartbeatSvc>(2, 300, 0.0F, 0.0F, 0.0F, 59), "0c20609638c280e009661d8000");
  // The three floats differ from the line above and the frame does not, so they never reach the
  // wire.
  EXPECT_EQ(FrameOf<PlxHeartbeatSvc>(2, 300, 1.5F, 2.5F, 3.5F, 59), "0c20609638c280e009661d8000");
  EXPECT_EQ(FrameOf<PlxListStoresSvc>(3, nullptr, nullptr), "082060964ec380c000");
}

// Pins the order of the fields of bodies that several calls share, which a round trip does not.
TEST(Messages, SharedBodiesKeepTheirFrames) {
  // The ids differ from one another, as do the two dates, so swapping two of them changes the
  // frame.
  constexpr PlxOID kParent(4, 20, 1, 7), kObject(4, 21, 1, 8), kTemplate(4, 22, 0, 9), kPlayer(1, 1, 1, 10);
  const std::optional<DateTime> born = DateTime(2015, 6, 1), joined = DateTime(2021, 3, 4, 5, 6, 7);
  const auto push = [](PlxMessage&& message) {
    return Hex::EncodeLower(PlxBitProtocolCodec(nullptr).EncodeFrame(message));
  };
  const Map<String, String> state{{"open", "1"}};

  EXPECT_EQ(FrameOf<PlxGetPublicItemsByOIDsSvc>(4, List<PlxOID>{kObject, kTemplate}, kParent, kPlayer, born, joined,
                                                std::nullopt, true),
            "2a206097008ee2404244c1583211305a04944c14831d060c1940000000ece925400000000076cb38f1fe00");
  EXPECT_EQ(FrameOf<PlxGetSiteFrameSvc>(5, 3, kParent, PlxOID(), std::nullopt, joined, born, false),
            "1d2060964445808689829063e0000000ed9671e3f0000000767492a00000");
  // The token stands on a byte boundary as 746f6b656e. The 35 after it is too large for the
  // four-bit class, so it takes the prefix 110, a sign bit 0 and 00100011, which is hex c23.
  EXPECT_EQ(FrameOf<PlxSyncReLoginSvc>(6, kPlayer, String("token"), 35), "1320609e1bc6804183065450746f6b656ec23000");
  EXPECT_EQ(
      push(PlxAddObjectNotify(kParent, kObject, kTemplate, kPlayer, PlxOID(), kParent, 12, nullptr, nullptr, state)),
      "22215f8244c14831d130560c844c168125060c19544c14831e6706206f70656e823100");
  EXPECT_EQ(push(PlxDestroyObjectNotify(kParent, kObject, kTemplate, kPlayer, kParent, PlxOID(), 13)),
            "1b215fc1f2260a418e8982b0642260b409283060ca44c14831f34000");
}

// A round trip passes whatever the order of the fields, so these bytes were not written by our codec. They hold a pet
// and an item, each field of which has its own place in the record for a value, counted from 1 after the id.
TEST(Messages, AKnownAnswerFillsTheRightFields) {
  // This is a payload as ReadMessage takes it, without the length byte that starts a whole frame.
  const Bytes payload = Hex::Decode(
      "20e09418902020912340c64448d020a246810912340870403482358236000000076b994a43a24681224ca97321003133448d02722468"
      "13f0418220000000ed7329492000000076b994a49e0a60ae0b60be0c6060da24681838891a060ea2468183c891a060fa24681840891a"
      "0610a24681844891a0611a24681848891a0612a2468184c8087000000000000891a0614224681852c2a615b0b185ac2e617b0c1862c3"
      "2619b0d186ac3661bb0e1872c3a61db0f187ac3e000000076b994a5fa2468188104891a06322246810612246810d1234088891a045d1"
      "234090891a049448d0256600000003b5cca52340000001dae65291c0000000ed732948f000000076b994a4800000003b5cca52440000"
      "001dae6529250112340c14c15c16c17c18");
  const auto answer = PlxBitProtocolCodec(New<ZqMessageFactory>()).ReadMessage(payload).As<PlxResponseMessage>();
  const auto body = answer->BodyAs<PlxGetPlayerAvatarsSvc::PlxResponse>();
  const auto numbers = [](auto... ids) { return std::vector<int64_t>{ids.ObjectNumber()...}; };
  using Places = std::vector<int64_t>;

  const PlxPlayerAvatar& pet = *body->avatars[0];
  // The expected numbers are the places of the fields in the record, so a wrong number names the
  // field that was read in its stead.
  EXPECT_EQ(numbers(pet.avatarID, pet.playerID, pet.buildingID, pet.parentID, pet.parentTemplateID, pet.accent10ID,
                    pet.playedByID, pet.primaryParentID, pet.secondaryParentID, pet.playerAvatarItemId),
            (Places{1, 2, 3, 14, 15, 37, 38, 40, 41, 64}));
  EXPECT_EQ((Places{pet.x, pet.y, pet.z, pet.breed, pet.state, pet.rarity, pet.babyTasks, pet.kidTasks,
                    pet.accent01Origin.value(), pet.accent01Rarity.value(), pet.daycareType.value()}),
            (Places{10, 11, 12, 20, 21, 22, 23, 27, 42, 52, 62}));
  EXPECT_EQ(pet.name, "4");
  // Place 19 is held as seconds after the start of 2020, as a date cannot hold a bare number.
  EXPECT_EQ(pet.birthDay, DateTime(2020, 1, 1).AddSeconds(19));

  const PlxPlayerItem& item = *body->clothing[0];
  EXPECT_EQ(numbers(item.itemID, item.parentPioId, item.slotId, item.playerAvatarOutfitId, item.playerMazeId,
                    item.playerAvatarId, item.playerId),
            (Places{1, 3, 4, 5, 8, 9, 10}));
  EXPECT_EQ((Places{item.quantity, item.unitsToExpire, item.qualityIndex, item.itemState}), (Places{21, 22, 23, 24}));

  // Writing the answer back as a server also covers the fields not listed above. It shows that
  // none is lost, though not that each has its right place.
  Bytes written;
  PlxBitProtocolCodec(nullptr, WireSide::Server).WriteMessage(*answer, written);
  EXPECT_EQ(written, payload);
}

TEST(Messages, AnUnknownClassFailsAndAnUnknownCallStillReachesAServer) {
  // A service class without messages is an error, unlike an unknown call type within a known
  // class.
  EXPECT_EQ(samples::FailureOf([] { ZqMessageFactory().BuildMessage(HeaderOf(ServiceClass::Location, 1)); }),
            "Error: Invalid svc class");

  PlxRequestMessage unknown(HeaderOf(ServiceClass::UserServer, 10, 5), New<samples::TextRequest>("unread"));
  Bytes payload;
  PlxBitProtocolCodec(nullptr).WriteMessage(unknown, payload);
  // The server does not know call type 10, yet it still gets a message that carries the request id
  // 5.
  EXPECT_EQ(PlxBitProtocolCodec(New<ServerMessageFactory>(), WireSide::Server).ReadMessage(payload)->RequestId(), 5);
}

TEST(Pushes, ANotificationWaitsOnTheChannelOfWhatItIsAbout) {
  constexpr PlxOID kKind(4, 28, 0, 1), kQuest(4, 53, 1, 2), kStateful(4, 182, 1, 3), kPet(4, 11, 1, 4);
  // The suffix is what the channel name has after PlxNotificationNotify. The quest's id is chosen
  // whether it is the object or the sender, and it goes before the stateful one. An invitation
  // gets no suffix even with a quest as sender, and an offered award gets the second number of its
  // object's id, 11 for 4-11-1-4.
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
    // The listener joins only after Execute, so the push is heard only if it was held until then.
    // RunFrame does the delivery.
    push->Execute(*session);
    Bus::AddListener(channel, {manager, [&](const Ref<PlxClientNotify>& posted) { heard = posted; }});
    Scheduler::RunFrame();
    // The listener refers to the local variable heard, so the bus is cleared before this returns.
    // That also keeps one case from reaching the next.
    Bus::Cleanup();
    // The comparison is by identity: another push of the same class does not count.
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
  // Up to here each push went to the bus, and none to the session manager.
  EXPECT_EQ(manager->queued, "");

  // A notification without a kind is not posted to listeners but handed to the session manager's
  // queue.
  EXPECT_FALSE(heardOn(New<PlxNotificationNotify>(), "PlxNotificationNotify"));
  EXPECT_EQ(manager->queued, "PlxNotificationNotify");
}

TEST(Pushes, TextFormsLeaveAbsentFieldsBlank) {
  const auto push = New<PlxChangeObjectParentNotify>();
  push->Body()->instanceID = PlxOID(4, 24, 1, 9);
  // The entries go in as b, then a, and the text must keep that order instead of sorting them.
  push->Body()->state = {{"b", "1"}, {"a", "2"}};
  EXPECT_EQ(
      push->ToString(),
      "PlxChangeObjectParentNotify oldParentID =, newParentID =, newParentTemplateID =, instanceID = OID=4-24-1-9, "
      "templateID = , pid = , vid =, lid =, pos = , qth =, state = { b = 1, a = 2,  }");
  // A new message has no fields set, so this shows that no push needs one to be printed.
  for (const NotifyClass& row : MessageTables::Pushes()) EXPECT_NO_THROW(row.newMessage()->ToString());
  EXPECT_EQ(PlxNotificationNotify::GetNotificationString(14), "AWARD_OFFERRED");
  // An unknown number gives this text and does not throw.
  EXPECT_EQ(PlxNotificationNotify::GetNotificationString(-77), "Not Found");
}

}  // namespace
}  // namespace pelluna
