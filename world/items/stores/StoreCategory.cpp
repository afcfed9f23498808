/*
 * Wires the bar's buttons to their StoreCategoriesController, for clicks as well as guided paths.
 * SetData has to run first, since clicks and destination checks come to nothing without data. A
 * main button passes the remaining names of a path to the panel, while a subcategory button, when
 * guided to, acts as if it were clicked.
 */
#include "world/items/stores/StoreCategory.h"

#include "client/session/AnalyticsUtility.h"
#include "client/session/settings/Destination.h"
#include "client/shell/assets/DownloadManager.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/stores/PlxStoreTheme.h"
#include "protocol/model/templates/PlxAsset.h"
#include "world/items/stores/StoreCategoriesController.h"

namespace pelluna {

PELLUNA_COMPONENT(StoreCategory);
PELLUNA_COMPONENT(StoreSubcategory);

void StoreCategory::Describe(Type<StoreCategory>& type) {
  type.Field("image", &StoreCategory::image);
  type.Operation("OnClick", &StoreCategory::OnClick);
}

void StoreCategory::SetData(const Ref<PlxStoreTheme>& category) {
  SetId(category->oid);
  data = category;
  if (image) DownloadManager::LoadDefaultRawImage(category, image);
  // Searched upward, so the button has to sit below its panel before SetData is called; MakeButton
  // sees to that.
  panel = FindInParents<StoreCategoriesController>(Inactive::Include);
}

int StoreCategory::GetOrdinal() const { return data ? data->ordinal : 0; }

void StoreCategory::OnClick() {
  if (!data) return;
  if (panel) panel->SetActiveCategory(data);
  AnalyticsUtility::OnClick(data->name, "StoreCategory");
}

bool StoreCategory::DestinationFound(const Ref<Destination>& destination) {
  return data && destination->type == "StoreCategory" && destination->name == data->name;
}

// The first step is this category itself. A path of two steps gives the subcategory's name and an
// empty item name, and a path of one gives neither.
void StoreCategory::FollowPath(const List<Ref<Destination>>& path) {
  if (!panel || !data) return;
  panel->SetActivePath(data, path.Count() >= 2 ? path[1]->name : String(),
                       path.Count() >= 3 ? path[2]->name : String());
}

Routine StoreCategory::Execute(List<Ref<Destination>> path, Ref<Destination>) {
  FollowPath(path);
  // The panel takes the rest of the path.
  Reached(false);
  co_return;
}

Routine StoreCategory::Tutorial(List<Ref<Destination>> path, Ref<Destination>, Ref<PointerEvent>) {
  FollowPath(path);
  Reached(true);
  co_return;
}

void StoreSubcategory::Describe(Type<StoreSubcategory>& type) {
  type.Field("image", &StoreSubcategory::image);
  type.Operation("OnClick", &StoreSubcategory::OnClick);
}

void StoreSubcategory::SetData(const Ref<PlxStoreTheme>& category) {
  data = category;
  SetId(category->oid);
  if (image)
    DownloadManager::LoadDefaultRawImage(category, image).Done(this, [this](const Ref<PlxAsset>& asset) {
      // Kept for OnDestroy, which needs the cdnId to release the picture.
      categoryAsset = asset;
    });
}

void StoreSubcategory::OnClick() {
  if (!data) return;
  // The panel is looked up at each click, whereas StoreCategory keeps the one SetData found.
  if (const auto panel = FindInParents<StoreCategoriesController>(Inactive::Include))
    panel->SetActiveSubCategory(data, {});
}

bool StoreSubcategory::DestinationFound(const Ref<Destination>& destination) {
  return data && destination->type == "StoreSubCategory" && destination->name == data->name;
}

Routine StoreSubcategory::Execute(List<Ref<Destination>>, Ref<Destination>) {
  // The guided click follows after a pause of 1.5 seconds, which Tutorial does without.
  co_await Seconds(1.5f);
  OnClick();
  Reached(true);
}

Routine StoreSubcategory::Tutorial(List<Ref<Destination>>, Ref<Destination>, Ref<PointerEvent>) {
  OnClick();
  Reached(true);
  co_return;
}

void StoreSubcategory::OnDestroy() {
  // Null when no picture was loaded, and then there is nothing to release.
  if (categoryAsset) DownloadManager::ReleaseResource(categoryAsset->cdnId);
  BaseController::OnDestroy();
}

}  // namespace pelluna
