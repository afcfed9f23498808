// Friends' help with a collection. A player asks a friend, whose inbox lists the request; the friend's answer goes to
// the asker's inbox, and help that was given adds one of the collection's objects when the asker's collection claims
// it, on the next opening of its window.

#include "core/time/Clock.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/PlxUserAC.h"
#include "protocol/messages/commands/friends/PlxClaimSocialRequestsSvc.h"
#include "protocol/messages/commands/friends/PlxManageSocialRequestSvc.h"
#include "protocol/messages/queries/friends/PlxGetSocialRequestsSvc.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/social/PlxPlayerSocialRequest.h"
#include "protocol/model/social/PlxSocialRequestStatus.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/quests/Journal.h"
#include "sandbox/domains/quests/QuestType.h"
#include "sandbox/domains/social/Friends.h"
#include "sandbox/store/Records.h"

namespace pelluna::sandbox {
namespace {

using Request = Ref<PlxPlayerSocialRequest>;
using Status = PlxSocialRequestStatus;
using Svc = PlxManageSocialRequestSvc;

/// A player's side of the requests: those asked of friends, and those that friends asked and that wait for an answer.
struct HelpRequests : PlxTransportObject {
  static constexpr const char* kName = "helpRequests";
  List<Request> sent;
  List<Request> received;

  void Fields(Wire& wire) override { wire(sent, received); }
};

HelpRequests& RequestsOf(Sandbox& sandbox, PlxOID player) { return sandbox.Saved().Of<HelpRequests>(player); }

Request FindIn(const List<Request>& requests, PlxOID id) {
  return requests.Find([&](const Request& each) { return each->oid == id; });
}

bool Is(const Request& request, Status status) { return request->status == static_cast<int>(status); }

/// Lets the other player's inbox hear of a request, or of help given, while that player plays.
void Tell(Sandbox& sandbox, PlxOID to, int kind, PlxOID from, PlxOID request) {
  const auto push = Notification(kind, from);
  push->Body()->objectID = request;
  sandbox.Push(to, push);
}

/// The asker's copy is the one that counts; the friend's goes once answered.
Request Answer(Call& call, PlxOID id, Status status) {
  HelpRequests& mine = RequestsOf(call.sandbox, call.player);
  const Request received = Require(FindIn(mine.received, id), PlxUserAC::ERR);
  const Request asked = Require(FindIn(RequestsOf(call.sandbox, received->playerID).sent, id), PlxUserAC::ERR);
  Require(Is(asked, Status::SENT), PlxUserAC::ERR);
  asked->status = static_cast<int>(status);
  asked->acceptedDate = Clock::UtcNow();
  mine.received.RemoveAll([&](const Request& each) { return each->oid == id; });
  if (status == Status::ACCEPTED)
    Tell(call.sandbox, asked->playerID, PlxNotificationTypes::SOCIAL_REQUEST_ACCEPTED, call.player, id);
  return asked;
}

Request Ask(Call& call, const PlxManageSocialRequestSvc::PlxRequest& request) {
  Require(FriendsOf(call.sandbox, call.player).Contains(request.friendID), PlxUserAC::INVALID_FRIEND);
  // Only about a collection of the player's own, and one of its goals.
  const auto attempt = call.My<Journal>().Get(request.containerInstanceID);
  const auto quest = TypeOf(call.sandbox, *attempt);
  Require(quest->oid == request.containerTypeID, PlxAC::INPUT);
  Require(quest->goals.Any(
              [&](const Goal& goal) { return goal.kind == Goal::Kind::Item && goal.object == request.objectID; }),
          PlxAC::INPUT);
  const auto made = New<PlxPlayerSocialRequest>();
  made->oid = call.sandbox.Saved().NewId(PlxZqObjectTypes::PLAYER_SOCIAL_REQUEST);
  made->createDate = Clock::UtcNow();
  made->playerID = call.player;
  made->friendID = request.friendID;
  made->objectID = request.objectID;
  made->containerInstanceID = request.containerInstanceID;
  made->containerTypeID = request.containerTypeID;
  made->status = static_cast<int>(Status::SENT);
  RequestsOf(call.sandbox, call.player).sent.Add(made);
  RequestsOf(call.sandbox, request.friendID).received.Add(Clone(made));
  Tell(call.sandbox, request.friendID, PlxNotificationTypes::SOCIAL_REQUEST_PENDING, call.player, made->oid);
  return made;
}

const Handler<PlxManageSocialRequestSvc> kManage([](Call& call, auto& request, auto& answer) {
  switch (request.action) {
    case Svc::SEND_REQUEST: answer.socialRequest = Ask(call, request); break;
    case Svc::ACCEPT_REQUEST: answer.socialRequest = Answer(call, request.socialRequestID, Status::ACCEPTED); break;
    case Svc::DECLINE_REQUEST: answer.socialRequest = Answer(call, request.socialRequestID, Status::REJECTED); break;
    case Svc::REMOVE_REQUEST: {
      // The asker clears an answered request from the inbox.
      List<Request>& sent = RequestsOf(call.sandbox, call.player).sent;
      const Request asked = Require(FindIn(sent, request.socialRequestID), PlxUserAC::ERR);
      Require(!Is(asked, Status::SENT), PlxUserAC::ERR);
      sent.RemoveAll([&](const Request& each) { return each->oid == asked->oid; });
      answer.socialRequest = asked;
      break;
    }
    default: Require(false, PlxAC::INPUT);
  }
});

// Sent requests are all of them; received ones only those still to answer. With an id, only that one.
const Handler<PlxGetSocialRequestsSvc> kGetSocialRequests([](Call& call, auto& request, auto& answer) {
  const HelpRequests& mine = RequestsOf(call.sandbox, call.player);
  const List<Request>& listed = request.action == PlxGetSocialRequestsSvc::RECEIVED_REQUEST ? mine.received : mine.sent;
  answer.socialRequests = listed.Where(
      [&](const Request& each) { return !request.socialRequestID || each->oid == request.socialRequestID; });
});

// The help that friends gave adds the collection's objects, once each; the answers stay in the inbox until cleared.
const Handler<PlxClaimSocialRequestsSvc> kClaimHelp([](Call& call, auto& request, auto& answer) {
  const auto attempt = call.My<Journal>().Started(request.playerQuestId);
  answer.questAwardElements = Granted::Create();
  for (const Request& asked : RequestsOf(call.sandbox, call.player).sent) {
    if (asked->containerInstanceID != attempt->record->oid || !Is(asked, Status::ACCEPTED) || asked->processedDate)
      continue;
    asked->processedDate = Clock::UtcNow();
    const auto object = attempt->ObjectOf(call.sandbox, asked->objectID);
    object->quantity = AddCapped(object->quantity, 1);
    const auto push = Notification(PlxNotificationTypes::QUEST_ITEM_COLLECTED, call.player);
    push->Body()->objectID = object->oid;
    push->Body()->objectID2 = asked->objectID;
    push->Body()->sendingObjectID = attempt->record->oid;
    push->Body()->quantity = 1;
    push->Body()->currentServerTime = std::nullopt;
    call.sandbox.Push(call.player, push);
    const auto given = New<PlxQuestAwardElement>();
    given->oid = asked->objectID;
    given->objectType = PlxZqObjectTypes::ITEM;
    given->delta = 1;
    given->sendingObjectID = attempt->record->oid;
    answer.questAwardElements.Add(given);
  }
  CheckGoals(call.sandbox, *attempt);
});

}  // namespace
}  // namespace pelluna::sandbox
