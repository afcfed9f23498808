// Sending and copying items to the older edition, which the sandbox does not have: they only leave, or are marked.

#include "protocol/messages/PlxUserAC.h"
#include "protocol/messages/commands/parents/PlxSendItemToHeirloomSvc.h"
#include "sandbox/domains/players/Stats.h"
#include "sandbox/domains/things/Inventory.h"

namespace pelluna::sandbox {
namespace {

int PriceOfCopy(const PlxItem& item, bool inDiamonds) {
  if (item.IsHeirloomSmall()) return inDiamonds ? 5 : 50;
  if (item.IsHeirloomRegular()) return inDiamonds ? 10 : 500;
  Require(inDiamonds && item.IsHeirloomDiamond(), PlxUserAC::ITEM_INVALID);
  return item.IsHeirloomDiamondSmall() ? 20 : 50;
}

const Handler<PlxSendItemToHeirloomSvc> kSend([](Call& call, auto& request, auto&) {
  const Ref<PlxPlayerItem> item = call.My<Inventory>().LooseItem(request.playerItemID);
  const Ref<ItemType> type = call.GetCatalogue().Find(kItems, item->itemID);
  Require(type->IsHeirloom() && !item->isItemUsed, PlxUserAC::ITEM_INVALID);
  // A send costs nothing, whatever currency the dialog's last copy left in the request.
  if (!request.keep) {
    call.My<Inventory>().Take(item->oid, item->quantity);
    return;
  }
  const PlxOID money = call.GetCatalogue().IdOf(kStats, request.usePremium ? "Diamonds" : "Coins");
  AddToStat(call.sandbox, call.player, money, -PriceOfCopy(*type, request.usePremium));
  item->isItemUsed = true;
});

}  // namespace
}  // namespace pelluna::sandbox
