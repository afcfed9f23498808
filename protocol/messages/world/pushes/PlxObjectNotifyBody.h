#pragma once

#include "core/collections/Map.h"
#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPosition;
class PlxQth;

/// The body of a push about one object of the world: the object, its parent and template, the player, village and
/// location it belongs to, and the version that the push brings it to.
struct PlxObjectNotifyBody : PlxNotifyMsg::PlxRequest {
  PlxObjectNotifyBody() = default;
  PlxObjectNotifyBody(PlxOID parentInstanceID, PlxOID instanceID, PlxOID templateID, PlxOID pid, PlxOID vid, PlxOID lid,
                      int ver)
      : parentInstanceID(parentInstanceID),
        instanceID(instanceID),
        templateID(templateID),
        pid(pid),
        vid(vid),
        lid(lid),
        ver(ver) {}

  PlxOID parentInstanceID;
  PlxOID instanceID;
  PlxOID templateID;
  PlxOID pid;
  PlxOID vid;
  PlxOID lid;
  int ver = 0;

  void Fields(Wire& wire) override;
};

/// The same with the whole object: its place and its state.
struct PlxObjectStateNotifyBody : PlxObjectNotifyBody {
  PlxObjectStateNotifyBody() = default;
  PlxObjectStateNotifyBody(PlxOID parentInstanceID, PlxOID instanceID, PlxOID templateID, PlxOID pid, PlxOID vid,
                           PlxOID lid, int ver, Ref<PlxPosition> pos, Ref<PlxQth> qth, Map<String, String> state)
      : PlxObjectNotifyBody(parentInstanceID, instanceID, templateID, pid, vid, lid, ver),
        pos(std::move(pos)),
        qth(std::move(qth)),
        state(std::move(state)) {}

  Ref<PlxPosition> pos;
  Ref<PlxQth> qth;
  Map<String, String> state;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
