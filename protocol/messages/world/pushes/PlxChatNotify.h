#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of PlxChatNotify, outside it so that a header can declare it.
struct PlxChatNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxChatNotifyRequest() = default;
  PlxChatNotifyRequest(String msg, PlxOID typeID, PlxOID groupID, PlxOID senderID, List<String> categories,
                       int offenceGroup)
      : msg(std::move(msg)),
        typeID(typeID),
        groupID(groupID),
        senderID(senderID),
        categories(std::move(categories)),
        offenceGroup(offenceGroup) {}

  String msg;
  PlxOID typeID;
  PlxOID groupID;
  PlxOID senderID;
  List<String> categories;
  int offenceGroup = 0;

  void Fields(Wire& wire) override;
};

struct PlxChatNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::CHAT;
  static constexpr const char* kChannel = "PlxChatNotify";

  using PlxRequest = PlxChatNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxChatNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
