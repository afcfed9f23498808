/*
 * Keeps a store's display in step with the number of purchases the server has counted. Opening and
 * each purchase ask for that count again, and the answer switches the marks, the notice, the buy
 * button and the sell panel together. Until the first answer the count stands at 0, so GetLimit
 * reports the full limit.
 */
#include "world/items/stores/LimitedBuyStoreEvents.h"

#include "client/services/items/ShopServices.h"
#include "client/session/SessionContext.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

PELLUNA_COMPONENT(LimitedBuyStoreEvents);

void LimitedBuyStoreEvents::Describe(Type<LimitedBuyStoreEvents>& type) {
  using Self = LimitedBuyStoreEvents;
  type.Field("checkStatus", &Self::checkStatus)
      .Field("checkStatusText", &Self::checkStatusText)
      .Field("limitText", &Self::limitText);
  type.Field("limitReached", &Self::limitReached).Field("buyButton", &Self::buyButton).Field("limit", &Self::limit);
  type.Field("sellPanel", &Self::sellPanel);
}

void LimitedBuyStoreEvents::StoreOpened(PlxOID id) {
  BaseStoreEventScript::StoreOpened(id);
  UpdateCheckState();
}

void LimitedBuyStoreEvents::ItemPurchased() { UpdateCheckState(); }

void LimitedBuyStoreEvents::ItemViewed(const Ref<PlxStoreItem>& item) {
  BaseStoreEventScript::ItemViewed(item);
  // Otherwise the button would come back over the thanks at the limit, and the server refuse what it sells.
  if (counted && buyButton && GetLimit() <= 0) buyButton->SetActive(false);
}

void LimitedBuyStoreEvents::UpdateCheckState() {
  const auto context = BaseController::GetSessionContext();
  // Without a session the display keeps its last state.
  if (!context) return;
  // A failed count leaves everything as it was.
  context->AddService<ShopServices>()
      ->GetRuleCount(storeId, storeId, {}, "Store.Purchases", true, {})
      .Done(this, [this](int64_t count) { EnableCheckState(count); });
}

void LimitedBuyStoreEvents::EnableCheckState(int64_t status) {
  currentStatus = static_cast<int>(status);
  counted = true;
  const bool hasMarks = !checkStatus.IsEmpty();
  // Marks, when there are any, set the limit by their number: 5 marks and a limit field of 3 give
  // 5.
  const int64_t most = hasMarks ? checkStatus.Count() : limit;
  if (hasMarks) {
    for (int i = 0; i < checkStatus.Count(); ++i) {
      // A count of 2 turns on marks 0 and 1 and turns off the rest.
      if (checkStatus[i]) checkStatus[i]->SetActive(i < status);
    }
  }
  if (limitReached) limitReached->SetActive(hasMarks ? status == most : status >= most);
  if (sellPanel) sellPanel->SetActive(status < most);
  if (buyButton) buyButton->SetActive(status < most);
  if (checkStatusText) checkStatusText->SetText(std::to_string(status));
  if (limitText) limitText->SetText(limit);
}

int LimitedBuyStoreEvents::GetLimit() const {
  // With 5 marks and a count of 3 this gives 2. A count past the limit gives a negative number,
  // hence the test for zero or less in ItemViewed.
  return (checkStatus.IsEmpty() ? limit : checkStatus.Count()) - currentStatus;
}

}  // namespace pelluna
