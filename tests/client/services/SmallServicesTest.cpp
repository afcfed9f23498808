/*
 * Covers the smaller services, mostly with one test each: site frames and tips, parents,
 * reservations and moves, announcements, the showcase, breeding, speech and the inbox. A test
 * scripts an answer, calls the service and then looks at the result, at the recorded request or at
 * what the service has kept. Moves have no answer, so they are looked up among the server's
 * notifications instead. The fixture starts with Ada signed in, and two tests sign her out by
 * setting an empty session status.
 */
#include "client/services/account/PublicServices.h"
#include "client/services/pets/BreedingServices.h"
#include "client/services/pets/ShowcaseServices.h"
#include "client/services/reference/AnnouncementServices.h"
#include "client/services/reference/SpeechServices.h"
#include "client/services/social/MessageServices.h"
#include "client/services/world/SyncingServices.h"
#include "client/session/SessionContext.h"
#include "client/session/settings/LoadingScreenSettings.h"
#include "protocol/messages/commands/content/PlxMarkAnnouncementReadSvc.h"
#include "protocol/messages/commands/content/PlxSiteFrame.h"
#include "protocol/messages/commands/mail/PlxListInboxMessagesSvc.h"
#include "protocol/messages/commands/mail/PlxMarkInboxMessageSvc.h"
#include "protocol/messages/commands/parents/PlxLoginParentSvc.h"
#include "protocol/messages/commands/parents/PlxRegisterParentSvc.h"
#include "protocol/messages/commands/pets/PlxBreedAvatarSvc.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/messages/queries/messages/PlxGetTextToSpeechSvc.h"
#include "protocol/messages/queries/players/PlxGetShowcaseAvatarsSvc.h"
#include "protocol/messages/queries/reference/PlxGetAnnouncementsSvc.h"
#include "protocol/messages/queries/reference/PlxGetSiteFrameSvc.h"
#include "protocol/messages/world/sync/PlxMoveNotify.h"
#include "protocol/messages/world/sync/PlxReserveObjectSvc.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/notifications/PlxAnnouncementType.h"
#include "protocol/model/pets/PlxAvatarShowcase.h"
#include "protocol/model/social/PlxPlayerEmailMessage.h"
#include "protocol/model/world/PlxReserveState.h"
#include "tests/client/support/ServiceFixture.h"

namespace pelluna {
namespace {

using SmallServices = ServiceFixture;
using Action = PlayerGameMessage::ActionType;

TEST_F(SmallServices, EverySiteFrameTellsWhereAssetsComeFrom) {
  // Signs the player out, since a site frame has to be available without a login.
  server->SetSessionStatus(Ref<PlxLoginSvc::PlxResponse>());
  int frame = 0;
  server->On<PlxGetSiteFrameSvc>([&](const auto&, auto& answer) {
    // The counter gives each answer an address of its own. The second frame can then show that the
    // address is taken from each answer and not just from the first one.
    answer.assetDeliveryURL = fmt::format("http://cdn/{}", ++frame);
    answer.siteFrame = New<PlxSiteFrame>();
  });
  const auto services = New<PublicServices>();
  EXPECT_TRUE(Await(services->GetSiteFrame(1)));
  EXPECT_EQ(server->AssetDeliveryURL(), "http://cdn/1");
  Await(services->GetSiteFrame(PublicServices::kDidYouKnowSettings));
  EXPECT_EQ(server->AssetDeliveryURL(), "http://cdn/2");
  EXPECT_EQ(server->Sent<PlxGetSiteFrameSvc>().Last()->typeValue, PublicServices::kDidYouKnowSettings);
}

TEST_F(SmallServices, TipsAreTheBuiltInOnesUntilSettingsArrive) {
  const auto services = New<PublicServices>();
  // One draw could hit a good tip by chance, so the beginning is checked on twenty of them.
  for (int draw = 0; draw < 20; ++draw) EXPECT_TRUE(services->GetLoadingTip().StartsWith("Did you know? "));
  services->InitLoadingScreenTips(New<LoadingScreenSettings>());
  EXPECT_TRUE(services->GetLoadingTip().StartsWith("Did you know? ")) << "An empty list has nothing to show";
  const auto settings = New<LoadingScreenSettings>();
  // With a single comment the draw has only one possible result. It is shown as it stands, without
  // the beginning that the built-in tips have.
  settings->comments = {"Pets like hats."};
  services->InitLoadingScreenTips(settings);
  EXPECT_EQ(services->GetLoadingTip(), "Pets like hats.");
}

TEST_F(SmallServices, AParentsMissingPhoneOrKeyTravelsAsAnEmptySecret) {
  server->On<PlxRegisterParentSvc>();
  server->On<PlxLoginParentSvc>();
  const auto services = New<PublicServices>();
  Await(services->RegisterParent("mum", "secret", "mum@home", "Ann", "Lee", "NZ", String()));
  Await(services->LoginParent("mum", "secret", String()));
  const auto registration = server->Sent<PlxRegisterParentSvc>().First();
  // A missing phone number still has to be a field that Decrypt can read, just like the password.
  // The country is compared directly because it travels as plain text.
  EXPECT_EQ(Decrypt(registration->phoneNumber), "");
  EXPECT_EQ(Decrypt(registration->password), "secret");
  EXPECT_EQ(registration->country, "NZ");
  EXPECT_EQ(Decrypt(server->Sent<PlxLoginParentSvc>().First()->passwordKey), "");
}

TEST_F(SmallServices, AReservationCountsOnlyWhenTheStateSaysSo) {
  const PlxOID bench = IdOf(ObjectTypes::ITEM, 9);
  // Ada asks in each case, and the holder named in the answer decides. A reservation is granted if
  // she holds the seat afterwards and not if Ben does. A release is granted if nobody holds it and
  // not if she still does.
  const struct {
    bool reserve;
    PlxOID holder;
    bool granted;
  } cases[] = {{true, kAda, true}, {true, kBen, false}, {false, PlxOID(), true}, {false, kAda, false}};
  for (const auto& [reserve, holder, granted] : cases) {
    server->On<PlxReserveObjectSvc>([&](const auto&, auto& answer) {
      answer.reserveState = New<PlxReserveState>();
      answer.reserveState->pid = holder;
      // The answer names the same bench and the same seat number, 2, that the request asks for, so
      // the cases differ only in the direction and the holder.
      answer.reserveState->objectOrdinalPair = New<PlxOIDIntPair>(bench, 2);
    });
    const auto seat = Await(SyncingServices::ReserveObject(kAda, PetId(1), bench, {2}, reserve, 30));
    EXPECT_EQ(seat != nullptr, granted) << reserve << " " << holder.ObjectNumber();
  }
  // The answer now lacks a state altogether, and that must count as not granted instead of being
  // read.
  server->On<PlxReserveObjectSvc>();
  EXPECT_FALSE(Await(SyncingServices::ReserveObject(kAda, PetId(1), bench, {2}, true, 30))) << "No state";
}

TEST_F(SmallServices, AMoveGoesOutInServerUnitsAndOnlyWhenSignedIn) {
  // A unit here is a hundred units on the server, where positions are whole numbers: 1.5 becomes
  // 150 and -2.25 becomes -225. Both values are exact as floats, so no rounding can blur the
  // comparison.
  SyncingServices::MovePlayer(PetId(1), {1.5f, 0, -2.25f}, Quaternion::Identity(), true);
  ASSERT_EQ(server->notified.Count(), 1);
  const auto move = server->notified[0].As<PlxMoveNotify>()->Body();
  EXPECT_EQ(std::tuple(move->pos->x, move->pos->y, move->pos->z), std::tuple(150, 0, -225));
  // The caller passes only the pet. The player's id is added from the session, which is why
  // nothing can be sent without one.
  EXPECT_EQ(move->uid, kAda);
  EXPECT_EQ(move->playerVillagerID, PetId(1));
  EXPECT_TRUE(move->teleport);

  // Signed out, neither the move nor the action below may be sent, so the count stays at the one
  // move from before.
  server->SetSessionStatus(Ref<PlxLoginSvc::PlxResponse>());
  SyncingServices::MovePlayer(PetId(1), {}, Quaternion::Identity(), false);
  SyncingServices::ActionNotify(PetId(1), SyncingServices::ActionType::SyncAnimation, "Idle", true, false, 1);
  EXPECT_EQ(server->notified.Count(), 1);
}

TEST_F(SmallServices, AnnouncementsAreFetchedOnceAndMarkedWhenTheServerAgrees) {
  // A null kind leaves the announcement without a type, while an empty one gives it a type with an
  // empty name. The filter has to cope with both.
  const auto make = [](int number, const char* kind) {
    const auto announcement = WithId<PlxAnnouncement>(IdOf(ObjectTypes::ITEM, number));
    if (kind) announcement->type = New<PlxAnnouncementType>();
    if (kind) announcement->type->typeName = kind;
    return announcement;
  };
  server->On<PlxGetAnnouncementsSvc>(
      &PlxGetAnnouncementsSvc::PlxResponse::announcements,
      List<Ref<PlxAnnouncement>>{make(1, "LoadingScreen"), make(2, nullptr), make(3, ""), make(4, "Login.Survey"),
                                 make(5, "LoadingScreen.Night")});
  const auto announcements = context->AddService<AnnouncementServices>();
  Await(announcements->SetCollectionId(String("")));
  // The same collection is asked for again, and the answer already loaded is used.
  Await(announcements->SetCollectionId(String("")));
  EXPECT_EQ(server->Sent<PlxGetAnnouncementsSvc>().Count(), 1);
  // An empty filter does not let everything through: 2 has no type and 3 has no name, so both are
  // left out. A filter with text also finds longer names, here 1 and 5, but upper and lower case
  // must agree, so the last one finds nothing.
  EXPECT_EQ(Numbers(announcements->GetFilteredCollection("")), "1 4 5");
  EXPECT_EQ(Numbers(announcements->GetFilteredCollection("LoadingScreen")), "1 5");
  EXPECT_EQ(Numbers(announcements->GetFilteredCollection("loading")), "");

  const PlxOID survey = IdOf(ObjectTypes::ITEM, 4);
  // While the server refuses, the local record must stay unread. The mark and the survey answer
  // are set only after it has agreed.
  server->RefuseNext<PlxMarkAnnouncementReadSvc>(1);
  EXPECT_TRUE(Rejects(announcements->MarkAnnouncement(survey, true, 2)));
  EXPECT_FALSE(announcements->GetDataObject(survey)->isReadThisSession);
  server->On<PlxMarkAnnouncementReadSvc>();
  Await(announcements->MarkAnnouncement(survey, true, 2));
  EXPECT_TRUE(announcements->GetDataObject(survey)->isReadThisSession);
  EXPECT_EQ(announcements->GetDataObject(survey)->surveyAnswer, 2);
  // No announcement has this id, and marking it is still not an error.
  EXPECT_FALSE(Rejects(announcements->MarkAnnouncement(IdOf(ObjectTypes::ITEM, 9), true, -1)));
}

TEST_F(SmallServices, TheShowcaseKeepsLatestAndWinnersApartAndNeverAnEmptyAnswer) {
  bool empty = true;
  server->On<PlxGetShowcaseAvatarsSvc>([&](const auto& request, auto& answer) {
    if (empty) return;
    answer.showcase = {New<PlxAvatarShowcase>()};
    // The pet's number is the rarity that was asked for, so each result below shows which request
    // it came from.
    answer.showcase[0]->baby = MakePet(request.rarity, kBen);
  });
  const auto showcase = New<ShowcaseServices>();
  // This empty answer is not kept. The same call asks again below and gets the pet, where a kept
  // answer would have stayed empty for good.
  EXPECT_TRUE(Await(showcase->GetShowcaseAvatars(1)).IsEmpty());
  empty = false;
  const auto latest = Await(showcase->GetShowcaseAvatars(1));
  ASSERT_EQ(latest.Count(), 1);
  EXPECT_TRUE(latest[0]->baby->avatar) << "The pets come with their templates";
  // Rarity 3 gets pet 1, so it shares the list fetched for rarity 1. Rarity 4 needs a list of its
  // own, and 9 shares that one in turn. With the empty answer at the start this makes three
  // requests: 1, 1 and 4.
  EXPECT_EQ(Await(showcase->GetShowcaseAvatars(3))[0]->baby->oid, PetId(1));
  EXPECT_EQ(Await(showcase->GetShowcaseAvatars(4))[0]->baby->oid, PetId(4));
  EXPECT_EQ(Await(showcase->GetShowcaseAvatars(9))[0]->baby->oid, PetId(4));
  EXPECT_EQ(server->Sent<PlxGetShowcaseAvatarsSvc>().Count(), 3);
  EXPECT_EQ(server->Sent<PlxGetShowcaseAvatarsSvc>().Last()->size, 16);
}

TEST_F(SmallServices, ACostAndAPreviewDifferOnlyInTheirFlags) {
  server->On<PlxBreedAvatarSvc>([](const auto&, auto& answer) {
    answer.babyAvatar = MakePet(3);
    answer.firstParent = MakePet(1);
    answer.secondParent = MakePet(2);
  });
  const auto breeding = New<BreedingServices>();
  Await(breeding->CostEstimate(MakePet(1), MakePet(2)));
  const auto preview = Await(breeding->GetPreviewAvatar(MakePet(1), MakePet(2), true));
  // The baby and both parents must come with their templates, not the baby alone.
  for (const auto& pet : {preview->babyAvatar, preview->firstParent, preview->secondParent}) EXPECT_TRUE(pet->avatar);

  const auto requests = server->Sent<PlxBreedAvatarSvc>();
  ASSERT_EQ(requests.Count(), 2);
  // The order is first parent, second parent, whether a baby is claimed, then preview, costOnly,
  // virtualOnly, isPlush and useToken. The expected rows below can only be read with it.
  const auto flags = [](const auto& request) {
    return std::tuple(request->firstParentID.ObjectNumber(), request->secondParentID.ObjectNumber(),
                      request->claimedBabyID.IsSet(), request->preview, request->costOnly, request->virtualOnly,
                      request->isPlush, request->useToken);
  };
  // The estimate sets costOnly alone. The preview sets preview, and isPlush as well because its
  // last argument was true. No baby is claimed by either.
  EXPECT_EQ(flags(requests[0]), std::tuple(1, 2, false, false, true, false, false, false));
  EXPECT_EQ(flags(requests[1]), std::tuple(1, 2, false, true, false, false, true, false));
}

TEST_F(SmallServices, ATextIsSpokenUnderAnIdOfItsOwn) {
  server->On<PlxGetTextToSpeechSvc>();
  const auto speech = New<SpeechServices>();
  // With an empty id the service derives one from the text: the same text gives the same id and
  // another text a different one. The repeated text is sent again too, so each call has a request
  // to look at.
  for (const char* text : {"Hello", "Hello", "Goodbye"}) Await(speech->GetSpeech(text, PlxOID()));
  Await(speech->GetSpeech("Hello", kBen));
  const auto ids = server->Sent<PlxGetTextToSpeechSvc>().Select([](const auto& request) { return request->objectId; });
  EXPECT_EQ(ids[0], ids[1]);
  EXPECT_NE(ids[0], ids[2]);
  // A derived id uses its number alone, which is above 0; the class, type and server parts stay 0.
  // The id that a caller passes, as in the last request, is sent unchanged.
  EXPECT_EQ(std::tuple(ids[0].ObjectClass(), ids[0].ObjectType(), ids[0].Server()), std::tuple(0, 0, 0));
  EXPECT_GT(ids[0].ObjectNumber(), 0);
  EXPECT_EQ(ids[3], kBen);
}

TEST_F(SmallServices, TheInboxHoldsAKeyOnceAndLetsGoOfMailOnlyWhenTheServerHas) {
  const auto mail = [](int number) {
    const auto message = New<PlxPlayerEmailMessage>();
    message->messageID = IdOf(ObjectTypes::ITEM, number);
    return message;
  };
  server->On<PlxListInboxMessagesSvc>(&PlxListInboxMessagesSvc::PlxResponse::messages,
                                      List<Ref<PlxPlayerEmailMessage>>{mail(1), mail(2)});
  const auto inbox = context->AddService<MessageServices>();
  std::string events;
  inbox->OnMessageAdded.Add(kNoOwner,
                            [&](const auto& entry) { events += fmt::format("+{} ", entry->oid.ObjectNumber()); });
  inbox->OnMessageRemoved.Add(kNoOwner,
                              [&](const auto& entry) { events += fmt::format("-{} ", entry->oid.ObjectNumber()); });
  inbox->Init();
  Settle();
  // The inbox is started and then refreshed by hand, and the events show that each of the two
  // mails is nevertheless added just once.
  Await(inbox->RefreshMessages());
  // Key 1 already belongs to a mail, so this entry is ignored: there is no second event, and the
  // action stays that of the mail. Removing the unknown key 9 below is just as silent.
  inbox->AddMessage(IdOf(ObjectTypes::ITEM, 1), Action::FRIEND_REQUEST);
  inbox->AddMessage(IdOf(ObjectTypes::ITEM, 3), Action::SOCIAL_REQUEST_SENT);
  inbox->AddMessage(IdOf(ObjectTypes::ITEM, 4), Action::SOCIAL_REQUEST_SENT);
  inbox->RemoveMessage(IdOf(ObjectTypes::ITEM, 9));
  EXPECT_EQ(events, "+1 +2 +3 +4 ");
  EXPECT_EQ(inbox->GetMessages().Get(IdOf(ObjectTypes::ITEM, 1))->action, Action::INBOX_MESSAGE);

  // Takes out 3 and 4, which were added as sent social requests, and leaves the mails alone.
  inbox->ClearAcceptedSocialRequests();
  server->RefuseNext<PlxMarkInboxMessageSvc>(1);
  // The server refuses, so mail 1 stays and no -1 shows up among the events. Mail 2 goes only
  // after the server has agreed.
  EXPECT_TRUE(Rejects(inbox->MarkMessageRead(IdOf(ObjectTypes::ITEM, 1))));
  server->On<PlxMarkInboxMessageSvc>();
  Await(inbox->MarkMessageRead(IdOf(ObjectTypes::ITEM, 2)));
  EXPECT_EQ(events, "+1 +2 +3 +4 -3 -4 -2 ");
  const auto marked = server->Sent<PlxMarkInboxMessageSvc>().Last();
  // One request both marks the mail as read and deletes it on the server, in step with its removal
  // from the inbox here.
  EXPECT_TRUE(marked->read && marked->markDeleted);
}

}  // namespace
}  // namespace pelluna
