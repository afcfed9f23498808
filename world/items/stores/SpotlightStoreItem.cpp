/*
 * Turns a click on a featured offer into a guided path through the store. Guide reads the
 * subcategory from the offer's themes, asks the CMS service for the store's categories to find its
 * parent, and hands the steps to DestinationController.
 */
#include "world/items/stores/SpotlightStoreItem.h"

#include "client/account/guidance/DestinationController.h"
#include "client/services/reference/CMSServices.h"
#include "client/session/AnalyticsUtility.h"
#include "client/session/SessionContext.h"
#include "client/session/settings/Destination.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/stores/PlxStoreTheme.h"

namespace pelluna {
namespace {

Ref<Destination> Step(const char* type, const String& name) {
  const auto step = New<Destination>();
  step->type = type;
  step->name = name;
  return step;
}

}  // namespace

PELLUNA_COMPONENT(SpotlightStoreItem);

void SpotlightStoreItem::Onclick() {
  if (storeItem) Guide(storeItem);
}

Promise<> SpotlightStoreItem::Guide(Ref<PlxStoreItem> offer) {
  // A theme counts as a subcategory when it has a parent and an ordinal below 30: 29 qualifies, 30
  // does not. Without such a theme there is no path.
  const auto subcategory =
      offer->storeThemes.Find([](const auto& each) { return each && each->parentStoreThemeId && each->ordinal < 30; });
  if (!subcategory) co_return;
  const auto categories = co_await GetSessionContext()->GetService<CMSServices>()->GetStoreCategories(offer->storeID);
  const auto main = categories.Find([&](const auto& each) { return each->oid == subcategory->parentStoreThemeId; });
  if (!main) co_return;
  // The order matters: StoreCategory reads the second step as the subcategory and the third as the
  // item.
  DestinationController::AddNewDestination(
      {Step("StoreCategory", main->name), Step("StoreSubCategory", subcategory->name),
       Step("StoreItem", offer->storeItemName)},
      false);
  AnalyticsUtility::OnClick(offer->storeItemName, "Spotlight");
}

}  // namespace pelluna
