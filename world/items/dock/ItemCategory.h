#pragma once

#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class Image;
class PlxAsset;
class PlxItemCategory;
class RawPicture;
class Tooltip;

/// A button of the dock's category bar.
class ItemCategory : public BaseController {
 public:
  static void Describe(Type<ItemCategory>& type);

  void SetItemCategory(const Ref<PlxItemCategory>& category);
  const Ref<PlxItemCategory>& GetItemCategory() const { return itemCategory; }
  void OnClick();

  void OnDestroy() override;

 protected:
  Weak<RawPicture> image;

 private:
  Weak<Tooltip> tooltip;
  Ref<PlxItemCategory> itemCategory;
  Ref<PlxAsset> itemCategoryAsset;
};

/// The button of a child category. Its picture rises while it is selected.
class ItemSubCategory : public ItemCategory {
 public:
  void ShowImSelected(bool selected);
};

/// The frame around a root's button and its children's, or around a special category's.
class ItemCategoryContainer : public Component {
 public:
  static void Describe(Type<ItemCategoryContainer>& type);

  void EnableParentCategory(PlxOID categoryId);
  void DisableParentCategory();

  void OnCreate() override;

  PlxOID Id;
  /// The highlight.
  Weak<Image> containerImage;

 private:
  /// 0 new items, 1 recipe, 2 search.
  int objectNumber = 0;
};

/// Marks the object under which child categories' buttons lie.
class ItemSubcategoriesController : public Component {};

}  // namespace pelluna
