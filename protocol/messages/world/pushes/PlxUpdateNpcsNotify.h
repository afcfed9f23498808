#pragma once

#include <string>

#include "core/time/DateTime.h"
#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxSyncNPC;

/// The body of PlxUpdateNpcsNotify, outside it so that a header can declare it.
struct PlxUpdateNpcsNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxUpdateNpcsNotifyRequest() = default;
  PlxUpdateNpcsNotifyRequest(PlxOID zoneID, List<Ref<PlxSyncNPC>> npcs) : zoneID(zoneID), npcs(std::move(npcs)) {}

  PlxOID zoneID;
  List<Ref<PlxSyncNPC>> npcs;

  void Fields(Wire& wire) override;
};

struct PlxUpdateNpcsNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::UPDATE_NPCS;
  static constexpr const char* kChannel = "PlxUpdateNpcsNotify";

  using PlxRequest = PlxUpdateNpcsNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxUpdateNpcsNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
  std::string ToString() const override;
};

}  // namespace pelluna
