/*
 * Carries an action with its target, source, place and state flags as a sync message: the
 * constructor builds the nested body from its values, and Body() returns it under its own type.
 */
#pragma once

#include "protocol/messages/world/PlxSyncNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPosition;
class PlxQth;

struct PlxActionNotify : PlxSyncNotify {
  static constexpr int kType = PlxSyncMessageTypes::ACTION;

  // Nested, so code that names this type needs the full definition of the message; the qualified
  // base name keeps it apart from the type being defined.
  struct PlxRequest : PlxNotifyMsg::PlxRequest {
    PlxRequest() = default;
    // isState, clearState and stateIndex are neighbours whose types convert to one another, so a
    // shifted argument can still compile: an index of 3 in the place of clearState becomes true.
    PlxRequest(PlxOID actionID, PlxOID targetID, PlxOID sourceID, uint8_t actionType, String parameters,
               Ref<PlxPosition> pos, Ref<PlxQth> qth, bool isState, bool clearState, int stateIndex, PlxOID uid,
               PlxOID vid)
        : actionID(actionID),
          targetID(targetID),
          sourceID(sourceID),
          actionType(actionType),
          parameters(std::move(parameters)),
          pos(std::move(pos)),
          qth(std::move(qth)),
          isState(isState),
          clearState(clearState),
          stateIndex(stateIndex),
          uid(uid),
          vid(vid) {}

    PlxOID actionID;
    PlxOID targetID;
    PlxOID sourceID;
    uint8_t actionType = 0;
    String parameters;
    Ref<PlxPosition> pos;
    Ref<PlxQth> qth;
    bool isState = false;
    bool clearState = false;
    int stateIndex = 0;
    PlxOID uid;
    PlxOID vid;

    void Fields(Wire& wire) override;
  };

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxActionNotify(const Values&... values) : PlxSyncNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
};

}  // namespace pelluna
