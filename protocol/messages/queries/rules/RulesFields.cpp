// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/queries/rules/PlxGetRuleCountListSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleCountSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInfoListForUISvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInfoListSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInfoSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInstanceDataSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInstanceInfoForUISvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInstanceInfoListSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInstanceInfoSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleScheduleInfoSvc.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/templates/PlxOIDListOfCTSIntervalPair.h"
#include "protocol/model/templates/PlxRuleProperty.h"

namespace pelluna {

// The wire receives values without their names, so a field is known by its position and type
// alone. In this and the other lists below the order is that of the declarations in the header; a
// new field has to be added in both places.
void PlxGetRuleCountListSvc::PlxRequest::Fields(Wire& wire) { wire(items, expression, ownerID, evaluate); }

// The override hands over its own field and does not call the Fields of its base.
void PlxGetRuleCountListSvc::PlxResponse::Fields(Wire& wire) { wire(itemPairs); }

void PlxGetRuleCountSvc::PlxRequest::Fields(Wire& wire) {
  // The three leading ids have the same type: swapping two of them still compiles, but puts one id
  // in the other's place.
  wire(instanceID, templateID, locationID, expression, ownerID, evaluate);
}

// count goes over as the int64_t of the header; a change of its type there changes what is passed
// here, though this line stays the same.
void PlxGetRuleCountSvc::PlxResponse::Fields(Wire& wire) { wire(instanceID, templateID, count); }

void PlxGetRuleInfoListForUISvc::PlxRequest::Fields(Wire& wire) { wire(playerID, objectIDs, details); }

void PlxGetRuleInfoListForUISvc::PlxResponse::Fields(Wire& wire) { wire(properties, objectIDs); }

void PlxGetRuleInfoListSvc::PlxRequest::Fields(Wire& wire) { wire(objectIDs, expressions, details); }

void PlxGetRuleInfoListSvc::PlxResponse::Fields(Wire& wire) { wire(properties, objectIDs); }

// ruleType is passed as the optional itself, not as its value, so the wire can tell an absent type
// from type 0.
void PlxGetRuleInfoSvc::PlxRequest::Fields(Wire& wire) { wire(objectID, details, ownerID, expressions, ruleType); }

void PlxGetRuleInfoSvc::PlxResponse::Fields(Wire& wire) { wire(property, objectID); }

void PlxGetRuleInstanceDataSvc::PlxRequest::Fields(Wire& wire) {
  wire(instanceID, templateID, locationID, expressions, details, playerID, sourceType);
}

void PlxGetRuleInstanceDataSvc::PlxResponse::Fields(Wire& wire) { wire(property); }

void PlxGetRuleInstanceInfoForUISvc::PlxRequest::Fields(Wire& wire) { wire(objectID, details); }

void PlxGetRuleInstanceInfoForUISvc::PlxResponse::Fields(Wire& wire) { wire(property, objectID); }

void PlxGetRuleInstanceInfoListSvc::PlxRequest::Fields(Wire& wire) { wire(objectIDs, details); }

void PlxGetRuleInstanceInfoListSvc::PlxResponse::Fields(Wire& wire) { wire(properties, objectIDs); }

void PlxGetRuleInstanceInfoSvc::PlxRequest::Fields(Wire& wire) {
  wire(instanceID, templateID, locationID, details, ownerID, expressions, ruleType);
}

// Repeats instanceID where PlxGetRuleInfoSvc repeats objectID.
void PlxGetRuleInstanceInfoSvc::PlxResponse::Fields(Wire& wire) { wire(property, instanceID); }

// This call has a definition for its response alone, because its request adds no fields.
void PlxGetRuleScheduleInfoSvc::PlxResponse::Fields(Wire& wire) { wire(entries); }

}  // namespace pelluna
