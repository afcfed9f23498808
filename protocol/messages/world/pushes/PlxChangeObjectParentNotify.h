/*
 * Tells the client that an object has gone from one parent to another, with its place and state
 * alongside. The wrapper builds the body from its arguments and passes it to the base under kType,
 * and Body() gives it back typed. The body does not derive from PlxObjectStateNotifyBody: it names
 * two parents and has no version.
 */
#pragma once

#include <string>

#include "core/collections/Map.h"
#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPosition;
class PlxQth;

/// The body of PlxChangeObjectParentNotify, outside it so that a header can declare it.
struct PlxChangeObjectParentNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxChangeObjectParentNotifyRequest() = default;
  // The first eight arguments are all PlxOID, so two ids in the wrong order still compile: old
  // parent, new parent and its template come before the object's own ids.
  PlxChangeObjectParentNotifyRequest(PlxOID oldParentID, PlxOID newParentID, PlxOID newParentTemplateID,
                                     PlxOID instanceID, PlxOID templateID, PlxOID pid, PlxOID vid, PlxOID lid,
                                     Ref<PlxPosition> pos, Ref<PlxQth> qth, Map<String, String> state)
      : oldParentID(oldParentID),
        newParentID(newParentID),
        newParentTemplateID(newParentTemplateID),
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
  PlxOID newParentTemplateID;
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

struct PlxChangeObjectParentNotify : PlxClientNotify {
  static constexpr int kType = PlxClientMessageTypes::CHANGE_OBJECT_PARENT;
  static constexpr const char* kChannel = "PlxChangeObjectParentNotify";

  using PlxRequest = PlxChangeObjectParentNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxChangeObjectParentNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
  std::string ToString() const override;

  // Static and given only the map, so a state can be formatted without a message.
  static std::string DumpDictionary(const Map<String, String>& state);
};

}  // namespace pelluna
