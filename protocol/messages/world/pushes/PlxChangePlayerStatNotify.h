#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of PlxChangePlayerStatNotify, outside it so that a header can declare it.
struct PlxChangePlayerStatNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxChangePlayerStatNotifyRequest() = default;
  PlxChangePlayerStatNotifyRequest(PlxOID parentInstanceID, PlxOID instanceID, PlxOID templateID, PlxOID pid,
                                   PlxOID vid, PlxOID lid, int oldLevel, int newLevel, String contextTag)
      : parentInstanceID(parentInstanceID),
        instanceID(instanceID),
        templateID(templateID),
        pid(pid),
        vid(vid),
        lid(lid),
        oldLevel(oldLevel),
        newLevel(newLevel),
        contextTag(std::move(contextTag)) {}

  PlxOID parentInstanceID;
  PlxOID instanceID;
  PlxOID templateID;
  PlxOID pid;
  PlxOID vid;
  PlxOID lid;
  int oldLevel = 0;
  int newLevel = 0;
  String contextTag;

  void Fields(Wire& wire) override;
};

/// A statistic, such as a balance of money, has changed.
struct PlxChangePlayerStatNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::CHANGE_PLAYER_STAT;
  static constexpr const char* kChannel = "PlxChangePlayerStatNotify";

  using PlxRequest = PlxChangePlayerStatNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxChangePlayerStatNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
  std::string ToString() const override;
};

}  // namespace pelluna
