/*
 * Puts a category's picture and name on a button and turns a click into a category id for the bar
 * above it. The bar's selection comes back as a lit frame on a container or a raised picture on a
 * child's button.
 */
#include "world/items/dock/ItemCategory.h"

#include "client/shell/assets/DownloadManager.h"
#include "client/shell/hud/Tooltip.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "world/items/dock/ItemCategoriesController.h"

namespace pelluna {

PELLUNA_COMPONENT(ItemCategory);
PELLUNA_COMPONENT(ItemSubCategory);
PELLUNA_COMPONENT(ItemCategoryContainer);
PELLUNA_COMPONENT(ItemSubcategoriesController);

void ItemCategory::Describe(Type<ItemCategory>& type) {
  type.Field("image", &ItemCategory::image).Field("tooltip", &ItemCategory::tooltip);
  type.Operation("OnClick", &ItemCategory::OnClick);
}

void ItemCategory::SetItemCategory(const Ref<PlxItemCategory>& category) {
  SetId(category->oid);
  itemCategory = category;
  DownloadManager::LoadDefaultRawImage(category, image, false).Done(this, [this](Ref<PlxAsset> asset) {
    itemCategoryAsset = asset;
  });
  if (tooltip) tooltip->SetText(category->name);
}

void ItemCategory::OnClick() {
  // A button without an id of its own stands for the category of the container around it.
  const PlxOID id = Id() ? Id() : FindInParents<ItemCategoryContainer>()->Id;
  if (const auto panel = FindInParents<ItemCategoriesController>()) panel->SetActiveCategoryClick(id);
}

void ItemCategory::OnDestroy() {
  // The asset is set only once the picture has loaded, so a button destroyed earlier has nothing
  // to give back.
  if (itemCategoryAsset) DownloadManager::ReleaseResource(itemCategoryAsset->cdnId);
}

void ItemSubCategory::ShowImSelected(bool selected) {
  const auto frame = UiRect::Of(image->Object());
  // Both vertical offsets grow by 10, from 5 and -5 to 15 and 5, so the picture moves up and keeps
  // its height.
  frame->SetOffsets({frame->LowerOffset().x, selected ? 15.0f : 5.0f},
                    {frame->UpperOffset().x, selected ? 5.0f : -5.0f});
}

void ItemCategoryContainer::Describe(Type<ItemCategoryContainer>& type) {
  using Self = ItemCategoryContainer;
  type.Field("containerImage", &Self::containerImage).Field("objectNumber", &Self::objectNumber);
  type.Operation("DisableParentCategory", &Self::DisableParentCategory);
}

void ItemCategoryContainer::OnCreate() {
  // An id given before creation wins; objectNumber matters only for a container without one, and
  // values other than 1 and 2 mean the new items.
  if (Id) return;
  using Panel = ItemCategoriesController;
  Id = objectNumber == 2   ? Panel::SearchItemCategory
       : objectNumber == 1 ? Panel::RecipeItemCategory
                           : Panel::NewItemsItemcategory;
}

void ItemCategoryContainer::EnableParentCategory(PlxOID categoryId) { containerImage->SetEnabled(categoryId == Id); }

void ItemCategoryContainer::DisableParentCategory() { containerImage->SetEnabled(false); }

}  // namespace pelluna
