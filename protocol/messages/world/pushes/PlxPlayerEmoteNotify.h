#pragma once

#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of PlxPlayerEmoteNotify, outside it so that a header can declare it.
struct PlxPlayerEmoteNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxPlayerEmoteNotifyRequest() = default;
  PlxPlayerEmoteNotifyRequest(PlxOID pid, PlxOID emoteID, int time, PlxOID targetID, String parameters)
      : pid(pid), emoteID(emoteID), time(time), targetID(targetID), parameters(std::move(parameters)) {}

  PlxOID pid;
  PlxOID emoteID;
  int time = 0;
  PlxOID targetID;
  String parameters;

  void Fields(Wire& wire) override;
};

struct PlxPlayerEmoteNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::EMOTE;
  static constexpr const char* kChannel = "PlxPlayerEmoteNotify";

  using PlxRequest = PlxPlayerEmoteNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxPlayerEmoteNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
