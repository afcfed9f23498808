/*
 * Routes a notification either to a queued channel or to the ordinary handling of PlxClientNotify,
 * and renders it for logs. Execute asks KeptChannel, which picks a channel from the template id
 * and the types of the two object ids. Listeners get the same names from ChannelOf and
 * AvatarChannel, so both sides must build them there.
 */
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"

#include "protocol/bus/NotificationService.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"

namespace pelluna {
namespace {

using Types = PlxZqObjectTypes;

/// The channel on which the notification must not be lost, if it has one.
std::optional<std::string> KeptChannel(const PlxNotificationNotify::PlxRequest& body) {
  using Push = PlxNotificationNotify;
  const int senderType = body.sendingObjectID.ObjectType();
  const int objectType = body.objectID.ObjectType();
  // Tested first, so an invite sent by a quest still goes to the plain channel, not to that
  // quest's own.
  if (body.oid == Push::sendQuestInvite) return Push::kChannel;
  if (senderType == Types::PLAYER_QUEST) return Push::ChannelOf(body.sendingObjectID);
  // The object outranks a stateful sender: with a stateful instance as sender and a quest as
  // object, the quest's channel is used.
  if (objectType == Types::STATEFUL_INSTANCE || objectType == Types::PLAYER_QUEST)
    return Push::ChannelOf(body.objectID);
  if (senderType == Types::STATEFUL_INSTANCE) return Push::ChannelOf(body.sendingObjectID);
  if (objectType == Types::PLAYER_AVATAR) return Push::AvatarChannel();
  // Comes last, so an award about a quest goes to the quest's channel.
  if (body.oid == Push::awardOffered) return Push::kChannel;
  return std::nullopt;
}

}  // namespace

void PlxNotificationNotify::Execute(PlxSession& session) {
  const std::optional<std::string> channel = KeptChannel(*Body());
  if (!channel) return PlxClientNotify::Execute(session);
  NotificationService<Ref<PlxClientNotify>>::Notify(*channel, this, NotificationMode::QUEUED);
}

std::string PlxNotificationNotify::ChannelOf(PlxOID instance) { return kChannel + instance.ToString(); }

// Ends in the type number instead of an id, so all pets share one channel.
std::string PlxNotificationNotify::AvatarChannel() { return kChannel + std::to_string(Types::PLAYER_AVATAR); }

std::string PlxNotificationNotify::GetNotificationString(int notificationType) {
  const std::string_view name = PlxNotificationTypes::NameOf(notificationType);
  return std::string(name.empty() ? "Not Found" : name);
}

std::string PlxNotificationNotify::ToString() const {
  const Ref<PlxRequest> body = Body();
  // The hook is null until the client sets it; without it, or without a match, the log shows the
  // raw oid.
  const std::optional<int> type = findNotificationType ? findNotificationType(body->oid) : std::nullopt;
  return fmt::format(
      "PlxNotificationNotify Notification = {}, objectID = {}, objectID2 = {}, sendingObjectID = {}, quantity = {}, "
      "playerId = {}, source = {}, ordinal = {}",
      type ? GetNotificationString(*type) : body->oid.ToString(), body->objectID, body->objectID2,
      body->sendingObjectID, body->quantity, body->pid, body->source, body->ordinal);
}

void PlxNotificationNotifyRequest::Fields(Wire& wire) {
  wire(oid, pid, playerNotificationID, objectID, objectID2, source, sendingObjectID, quantity, currentServerTime,
       targetTime, ordinal);
}

}  // namespace pelluna
