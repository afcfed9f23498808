/*
 * Reports a player's event with its objects, context and count, and receives the id of the
 * player's event together with a list of quest award elements.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxEncryptedString;
class PlxQuestAwardElement;

/// Reports something that the player did, for the rules to act on. eventID is the event's name, count a decimal.
struct PlxAddEventSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ADD_EVENT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Three PlxOID values follow the name: the event's object, the target, then the target's
    // template. The two flags stand on either side of count, and the lists and handles are moved
    // into place.
    PlxRequest(Ref<PlxEncryptedString> eventID, PlxOID eventObjectID, PlxOID targetObjectID,
               PlxOID targetObjectTemplateID, List<PlxOID> contextIDs, List<String> dynamicAttributes,
               bool returnRewards, Ref<PlxEncryptedString> count, bool broadcast)
        : eventID(std::move(eventID)),
          eventObjectID(eventObjectID),
          targetObjectID(targetObjectID),
          targetObjectTemplateID(targetObjectTemplateID),
          contextIDs(std::move(contextIDs)),
          dynamicAttributes(std::move(dynamicAttributes)),
          returnRewards(returnRewards),
          count(std::move(count)),
          broadcast(broadcast) {}

    Ref<PlxEncryptedString> eventID;  // the event's name
    PlxOID eventObjectID;
    PlxOID targetObjectID;
    PlxOID targetObjectTemplateID;
    List<PlxOID> contextIDs;
    List<String> dynamicAttributes;
    bool returnRewards = false;
    // A count of 3 goes in as the text 3 inside a PlxEncryptedString, not as an int.
    Ref<PlxEncryptedString> count;
    bool broadcast = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID playerEventID;
    // Empty until filled, so code that walks it needs no separate test for an event without
    // awards.
    List<Ref<PlxQuestAwardElement>> questAwardElements;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
