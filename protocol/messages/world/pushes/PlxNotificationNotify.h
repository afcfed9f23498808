#pragma once

#include "core/time/DateTime.h"
#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of PlxNotificationNotify, outside it so that a header can declare it.
struct PlxNotificationNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxNotificationNotifyRequest() = default;
  PlxNotificationNotifyRequest(PlxOID oid, PlxOID pid, PlxOID playerNotificationID, PlxOID objectID, PlxOID objectID2,
                               String source, PlxOID sendingObjectID, int quantity,
                               std::optional<DateTime> currentServerTime, std::optional<DateTime> targetTime,
                               int ordinal)
      : oid(oid),
        pid(pid),
        playerNotificationID(playerNotificationID),
        objectID(objectID),
        objectID2(objectID2),
        source(std::move(source)),
        sendingObjectID(sendingObjectID),
        quantity(quantity),
        currentServerTime(currentServerTime),
        targetTime(targetTime),
        ordinal(ordinal) {}

  PlxOID oid;
  PlxOID pid;
  PlxOID playerNotificationID;
  PlxOID objectID;
  PlxOID objectID2;
  String source;
  PlxOID sendingObjectID;
  int quantity = 0;
  std::optional<DateTime> currentServerTime;
  std::optional<DateTime> targetTime;
  int ordinal = 0;

  void Fields(Wire& wire) override;
};

/// Something happened to a quest, a pet or the player. oid names the kind of notification.
struct PlxNotificationNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::NOTIFICATION;
  static constexpr const char* kChannel = "PlxNotificationNotify";

  // Notification templates that decide the channel.
  static constexpr PlxOID awardOffered{4, 28, 0, 2994747};
  static constexpr PlxOID sendQuestInvite{4, 28, 0, 2994761};

  using PlxRequest = PlxNotificationNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxNotificationNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
  std::string ToString() const override;
  /// Posts at once, and waits on the channel for its first listener.
  void Execute(PlxSession& session) override;

  /// The channel of the notifications about one quest or stateful instance.
  static std::string ChannelOf(PlxOID instance);
  /// The channel of the notifications about any pet.
  static std::string AvatarChannel();
  static std::string GetNotificationString(int notificationType);

  /// Set by the client, which knows the notification templates, so that logs can name the kind.
  static inline std::optional<int> (*findNotificationType)(PlxOID templateId) = nullptr;
};

}  // namespace pelluna
