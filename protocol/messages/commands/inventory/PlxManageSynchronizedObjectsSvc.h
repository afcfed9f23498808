/*
 * Registers, updates, fetches or removes synchronized objects, with a second set of actions for
 * trade objects, through one message type. action picks the operation, and the response has the
 * same object list field whatever the action was.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxSynchronizableObject;

struct PlxManageSynchronizedObjectsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::MANAGE_SYNCHRONIZED_OBJECTS;

  // Values of action.
  static constexpr int16_t ACTION_REGISTER_OBJECTS = 1;
  static constexpr int16_t ACTION_UPDATE_OBJECTS = 2;
  static constexpr int16_t ACTION_GET_OBJECTS = 3;
  static constexpr int16_t ACTION_REMOVE_OBJECTS = 4;
  // The trade actions follow the order of the first four, shifted by 4: fetching is 3 for plain
  // objects and 7 for trade objects.
  static constexpr int16_t ACTION_ADD_TRADE_OBJECTS = 5;
  static constexpr int16_t ACTION_UPDATE_TRADE_OBJECTS = 6;
  static constexpr int16_t ACTION_GET_TRADE_OBJECTS = 7;
  static constexpr int16_t ACTION_REMOVE_TRADE_OBJECTS = 8;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerQuestID, PlxOID questID, PlxOID locationID, List<Ref<PlxSynchronizableObject>> synchObjects,
               int16_t action)
        : playerQuestID(playerQuestID),
          questID(questID),
          locationID(locationID),
          synchObjects(std::move(synchObjects)),
          action(action) {}

    PlxOID playerQuestID;
    PlxOID questID;
    PlxOID locationID;  // the current zone instance
    List<Ref<PlxSynchronizableObject>> synchObjects;
    // Starts at 0, which is none of the actions 1 to 8, so a default-built request still needs
    // one.
    int16_t action = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxSynchronizableObject>> synchObjects;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
