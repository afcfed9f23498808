// The pictures that players make their profile pictures of: every item that names the rule "AvatarIcon" among its
// attributes is open to all of them.

#include "protocol/messages/commands/pets/PlxUpdateAvatarIconSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInfoListSvc.h"
#include "protocol/model/templates/PlxRuleProperty.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/things/Inventory.h"

namespace pelluna::sandbox {
namespace {

constexpr const char* kProfilePicture = "AvatarIcon";

bool IsProfilePicture(Catalogue& catalogue, PlxOID id) {
  const auto item = catalogue.Find(kItems, id);
  return item && item->ruleAttributes.Contains(kProfilePicture);
}

Ref<PlxRuleProperty> UnlockedRule() {
  const auto rule = New<PlxRuleProperty>();
  rule->components = {kProfilePicture};
  rule->properties = Map<String, String>::Create();
  rule->properties[PlxRuleProperty::UNLOCKED] = "true";
  rule->childrenGroup = Map<String, List<Ref<PlxRuleProperty>>>::Create();
  return rule;
}

const Handler<PlxGetRuleInfoListSvc> kUnlocked([](Call& call, auto& request, auto& answer) {
  answer.objectIDs = List<PlxOID>::Create();
  answer.properties = List<Ref<PlxRuleProperty>>::Create();
  if (!request.expressions.Contains(kProfilePicture)) return;
  for (const auto& item : call.GetCatalogue().All(kItems)) {
    const bool asked = request.objectIDs.IsEmpty() || request.objectIDs.Contains(item->oid);
    if (!asked || !item->ruleAttributes.Contains(kProfilePicture)) continue;
    answer.objectIDs.Add(item->oid);
    answer.properties.Add(UnlockedRule());
  }
});

// Only pictures make a profile picture; none leaves a layer empty.
const Handler<PlxUpdateAvatarIconSvc> kSetPicture([](Call& call, auto& request, auto& answer) {
  for (const PlxOID id : {request.backgroundID, request.imageID, request.borderID})
    Require(!id || IsProfilePicture(call.GetCatalogue(), id), PlxUserAC::INVENTORY_INVALID);
  Account& account = call.My<Account>();
  std::tie(account.background, account.image, account.border) =
      std::tie(request.backgroundID, request.imageID, request.borderID);
  answer.isUpdated = true;
});

}  // namespace
}  // namespace pelluna::sandbox
