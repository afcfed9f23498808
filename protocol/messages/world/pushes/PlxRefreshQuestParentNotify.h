#pragma once

#include <string>

#include "core/collections/Map.h"
#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPosition;
class PlxQth;

/// The body of PlxRefreshQuestParentNotify, outside it so that a header can declare it.
struct PlxRefreshQuestParentNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxRefreshQuestParentNotifyRequest() = default;
  PlxRefreshQuestParentNotifyRequest(PlxOID oldParentID, PlxOID newParentID, PlxOID instanceID, PlxOID templateID,
                                     PlxOID pid, PlxOID vid, PlxOID lid, Ref<PlxPosition> pos, Ref<PlxQth> qth,
                                     Map<String, String> state)
      : oldParentID(oldParentID),
        newParentID(newParentID),
        instanceID(instanceID),
        templateID(templateID),
        pid(pid),
        vid(vid),
        lid(lid),
        pos(std::move(pos)),
        qth(std::move(qth)),
        state(std::move(state)) {}

  PlxOID oldParentID;
  PlxOID newParentID;
  PlxOID instanceID;
  PlxOID templateID;
  PlxOID pid;
  PlxOID vid;
  PlxOID lid;
  Ref<PlxPosition> pos;
  Ref<PlxQth> qth;
  Map<String, String> state;

  void Fields(Wire& wire) override;
};

/// The quests under a parent have changed.
struct PlxRefreshQuestParentNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::REFRESH_QUEST_PARENT;
  static constexpr const char* kChannel = "PlxRefreshQuestParentNotify";

  using PlxRequest = PlxRefreshQuestParentNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxRefreshQuestParentNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
  std::string ToString() const override;
  /// Posts at once, and waits on the channel for its first listener.
  void Execute(PlxSession& session) override;
};

}  // namespace pelluna
