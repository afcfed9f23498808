/*
 * Keeps the inbox's entries in step with the message service. Start subscribes to messages that
 * come and go, then Init places those already waiting; ProcessAddMessage picks a template by the
 * message's action and fills it, at once or after asking the server. Entries are kept under an id
 * that guards against duplicates and finds them again for removal. The entries' answers come back
 * here and go on to the friend or message service.
 */
#include "world/social/inbox/MessageCenterController.h"

#include "client/services/players/OtherPlayerServices.h"
#include "client/services/social/FriendServices.h"
#include "client/services/social/MessageServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "protocol/messages/PlxUserAC.h"
#include "protocol/messages/commands/friends/PlxManageFriendRequestSvc.h"
#include "protocol/messages/commands/friends/PlxManageSocialRequestSvc.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/players/PlxOtherPlayerDetails.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxPlayerQuest.h"
#include "protocol/model/social/PlxPlayerEmailMessage.h"
#include "protocol/model/social/PlxPlayerFriend.h"
#include "protocol/model/social/PlxPlayerSocialRequest.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/quests/mail/MailboxAwardQuestController.h"
#include "world/social/inbox/FriendRequest.h"
#include "world/social/inbox/InboxMessage.h"
#include "world/social/inbox/MailboxAward.h"
#include "world/social/inbox/RecievedSocialRequest.h"

namespace pelluna {
namespace {

using Action = PlayerGameMessage::ActionType;
using Requests = PlxManageFriendRequestSvc;
using Help = PlxManageSocialRequestSvc;

}  // namespace

PELLUNA_COMPONENT(MessageCenterController);

void MessageCenterController::Describe(Type<MessageCenterController>& type) {
  using Self = MessageCenterController;
  type.Field("avatarPanel", &Self::avatarPanel).Field("entries", &Self::entries);
  // Entries call these two by name through SendUp, so the names must stay as the entries write
  // them.
  type.Operation("ClearMessage", &Self::ClearMessage);
  type.Operation("SetPreviewPanelVisibility", &Self::SetPreviewPanelVisibility);
}

Weak<MessageCenterController> MessageCenterController::Find() { return FindInScene<MessageCenterController>(); }

void MessageCenterController::Start() {
  NodeController::Start();
  friendServices = GetSessionContext()->AddService<FriendServices>();
  messageServices = GetSessionContext()->AddService<MessageServices>();
  messageServices->OnMessageAdded.Add(this, &MessageCenterController::OnAddHandler);
  messageServices->OnMessageRemoved.Add(this, &MessageCenterController::OnRemoveHandler);
  const auto instances = PlayerInstancesController::Instance();
  // Shares the place's service where there is one, and makes its own otherwise.
  otherPlayerServices =
      instances && instances->otherPlayerServices ? instances->otherPlayerServices : New<OtherPlayerServices>();
  // Comes last, because placing an entry may need all three services. Messages that arrive from
  // now on reach the handlers subscribed above.
  Init();
}

// The other players' service is the place's, which cleans it up itself: cleaning it here would leave the place's
// players without their profiles.
void MessageCenterController::OnDestroy() {
  NodeController::OnDestroy();
  // The service is null if the object is destroyed before Start has run.
  if (messageServices) {
    messageServices->OnMessageAdded.RemoveAll(this);
    messageServices->OnMessageRemoved.RemoveAll(this);
  }
  otherPlayerServices = nullptr;
}

void MessageCenterController::Init() {
  for (const auto& message : messageServices->GetMessages().Values()) ProcessAddMessage(message);
}

// The key must be the id that the message carries, since ProcessAddMessage looks for duplicates
// and ProcessRemoveMessage removes entries by that id.
Weak<SceneObject> MessageCenterController::Place(const char* path, PlxOID key) {
  const auto made = Instantiate(Resources::Load<Template>(path), entries ? entries : Object(), Keep::Local);
  AddObject(key, made);
  return made;
}

void MessageCenterController::ProcessAddMessage(Ref<PlayerGameMessage> message) {
  // A message that is announced again, or met both in Init and by the handler, gets no second
  // entry.
  if (HaveObject(message->oid)) return;
  switch (message->action) {
    case Action::FRIEND_REQUEST: {
      const PlxOID requester = message->oid;
      // A requester whose friend record is already known needs no question to the server, and the
      // entry shows at once.
      if (const auto entry = friendServices->GetFriendByFriendPlayerId(requester)) {
        Place(kFriendRequest, requester)->GetComponent<FriendRequest>()->SetData(entry);
        break;
      }
      // Kept out of sight until the requester's name is known: a child should not be asked to accept "[User Name]".
      const Weak<SceneObject> made = Place(kFriendRequest, requester);
      made->SetActive(false);
      const PlxOID me = GetSession()->Player()->oid;
      // The entry may be removed before the profile arrives, hence the weak hold. If no details
      // come, it stays hidden.
      otherPlayerServices->GetOtherPlayerDetails(requester).Done(this, [made, requester, me](const auto& details) {
        if (!made || !details) return;
        made->SetActive(true);
        // A record made up for display from the profile. The answers to the request need only
        // friendPlayerId from it.
        const auto entry = New<PlxPlayerFriend>();
        entry->playerId = me;
        entry->friendPlayerId = requester;
        entry->friendName = details->worldName;
        // The requester's picture, as their profile has it.
        entry->backgroundID = details->backgroundID;
        entry->backgroundItem = details->backgroundItem;
        entry->imageID = details->imageID;
        entry->imageItem = details->imageItem;
        entry->borderID = details->borderID;
        entry->borderItem = details->borderItem;
        made->GetComponent<FriendRequest>()->SetData(entry);
      });
      break;
    }
    case Action::INVITE_ACCEPTED: {
      const auto entry = friendServices->GetFriendByFriendPlayerId(message->oid);
      // Without a friend record there is no name to show, so no entry is made.
      if (!entry) break;
      Place(kFriendAccepted, entry->friendPlayerId)->GetComponent<FriendAccept>()->SetData(entry);
      break;
    }
    // Not awaited: the entry follows when the server has answered, and the messages after it are
    // not held up.
    case Action::SOCIAL_REQUEST_RECIEVED: PlaceHelpRequest(message->oid, true); break;
    case Action::SOCIAL_REQUEST_SENT: PlaceHelpRequest(message->oid, false); break;
    case Action::MAILBOX_AWARD: {
      // The award's controller travels in the message's data; without it there would be nothing to
      // claim, and no entry is made.
      const Weak<MailboxAwardQuestController> award = message->data.As<MailboxAwardQuestController>();
      if (!award) break;
      Place(kMailboxAward, message->oid)->GetComponent<MailboxAward>()->SetData(award);
      break;
    }
    case Action::INBOX_MESSAGE: {
      const auto mail = message->data.As<PlxPlayerEmailMessage>();
      if (!mail) break;
      // Keyed by the mail's own id, which has to equal the message's id for the later removal to
      // find the entry.
      Place(kInboxMessage, mail->messageID)->GetComponent<InboxMessage>()->SetData(mail);
      break;
    }
    default: break;
  }
}

// Places a request for help, received or sent, in three waits: for the request, for its quest and
// for the other player's profile. What may have changed during a wait is tested again before it is
// used.
Promise<> MessageCenterController::PlaceHelpRequest(PlxOID id, bool received) {
  const Weak<MessageCenterController> self = this;
  const auto requests =
      co_await (received ? friendServices->GetSocialRequestsRecieved(id) : friendServices->GetSocialRequestsSent(id));
  const auto request = requests ? requests.Find([&](const auto& each) { return each->oid == id; }) : nullptr;
  // The duplicate test is repeated because the one in ProcessAddMessage came before the wait: two
  // announcements of one request could both have passed it.
  if (!self || !request || HaveObject(id)) co_return;
  // Placed before the quest and the profile are known, which takes the id so that a further
  // announcement finds it in use.
  const Weak<SceneObject> made = Place(received ? kHelpRequest : kHelpAnswer, id);
  // Serves only to carry the quest's id into the template cache, which fills in the quest that
  // SetData is given below.
  const auto record = New<PlxPlayerQuest>();
  record->questID = request->containerTypeID;
  co_await GetSessionContext()->AddService<TemplateCacheService>()->Resolve(List<Ref<PlxPlayerQuest>>{record});
  if (!self) co_return;
  // The entry shows the other side: the asker for a received request, the friend who was asked for
  // a sent one.
  const auto details =
      co_await otherPlayerServices->GetOtherPlayerDetails(received ? request->playerID : request->friendID);
  // Only the entry needs testing after this wait, as nothing else of the message center is used
  // any more. It may have been removed in the meantime.
  if (const auto entry = made ? made->GetComponent<RecievedSocialRequest>() : nullptr)
    entry->SetData(request, record->quest, details, received);
}

void MessageCenterController::OnAcceptSocialRequest(Ref<PlxPlayerSocialRequest> request) {
  // The request's own id is all that identifies it here; the entry is not touched.
  friendServices->ManageSocialRequest({}, Help::ACCEPT_REQUEST, {}, {}, {}, request->oid);
}

void MessageCenterController::OnDeclineSocialRequest(Ref<PlxPlayerSocialRequest> request) {
  friendServices->ManageSocialRequest({}, Help::DECLINE_REQUEST, {}, {}, {}, request->oid);
}

void MessageCenterController::OnRemoveSocialRequest(Ref<PlxPlayerSocialRequest> request) {
  friendServices->ManageSocialRequest({}, Help::REMOVE_REQUEST, {}, {}, {}, request->oid);
}

void MessageCenterController::ProcessRemoveMessage(Ref<PlayerGameMessage> message) { RemoveObject(message->oid); }

void MessageCenterController::OnAcceptFriendRequest(Ref<PlxPlayerFriend> entry) {
  friendServices->ManageFriendRequest(entry->friendPlayerId, Requests::ACCEPT_REQUEST)
      .Fail(this, [](const Reason& refusal) {
        // Only the limit on pending friends is explained to the player; other refusals bring up no
        // dialog.
        if (refusal.IsCode(PlxUserAC::FRIEND_REQUEST_SENT_LIMIT))
          SystemMessageManager::DoSystemMessage("Nuts", RootConst::msg_AtPendingFriendsLimit, "Okay");
      });
}

void MessageCenterController::OnDeclineFriendRequest(Ref<PlxPlayerFriend> entry) {
  friendServices->ManageFriendRequest(entry->friendPlayerId, Requests::DECLINE_REQUEST);
}

Promise<> MessageCenterController::OnBlockFriendRequest(Ref<PlxPlayerFriend> entry) {
  // The entry stays until the service has answered. Unlike accepting and declining, blocking then
  // removes the entry itself.
  co_await friendServices->BlockFriendRequest(entry->friendPlayerId);
  OnBlockFriendRequestCB(entry);
}

void MessageCenterController::OnBlockFriendRequestCB(Ref<PlxPlayerFriend> entry) {
  // Friend requests are placed under the requester's player id, which is the friendPlayerId of
  // their record.
  RemoveObject(entry->friendPlayerId);
}

// Takes the message from the service rather than just the entry from view: Init places whatever
// the service still holds, so an entry removed only here would return with the next inbox.
void MessageCenterController::ClearMessage(PlxOID oid) { messageServices->RemoveMessage(oid); }

void MessageCenterController::SetPreviewPanelVisibility(bool visible) {
  // Hidden while a mail's window is open, and shown again when that window is destroyed.
  if (avatarPanel) avatarPanel->SetActive(visible);
}

}  // namespace pelluna
