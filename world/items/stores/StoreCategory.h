/*
 * Declares the two kinds of button in a store's category bar, each of which also serves as a stop
 * on a guided path. StoreCategoriesController makes them from templates and calls SetData, and
 * from then on they report clicks back to it.
 */
#pragma once

#include "client/account/guidance/IDestination.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class PlxAsset;
class PlxStoreTheme;
class RawPicture;
class StoreCategoriesController;

/// The button of a store's main category.
class StoreCategory : public BaseController, public IDestination {
 public:
  static void Describe(Type<StoreCategory>& type);

  void SetData(const Ref<PlxStoreTheme>& category);
  const Ref<PlxStoreTheme>& GetData() const { return data; }
  // Gives 0 until SetData has supplied a category.
  int GetOrdinal() const;
  void OnClick();

  bool DestinationFound(const Ref<Destination>& destination) override;
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> destination) override;
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> pointerData) override;

 private:
  // Shared by Execute and Tutorial; it hands the names after this button's own to the panel.
  void FollowPath(const List<Ref<Destination>>& path);

  Weak<RawPicture> image;
  Ref<PlxStoreTheme> data;
  // Found by SetData. Null if the button is not below a panel, and clicks then change nothing in
  // the bar.
  Weak<StoreCategoriesController> panel;
};

/// The button of a subcategory, below its main category's.
class StoreSubcategory : public BaseController, public IDestination {
 public:
  static void Describe(Type<StoreSubcategory>& type);

  void SetData(const Ref<PlxStoreTheme>& category);
  const Ref<PlxStoreTheme>& GetData() const { return data; }
  void OnClick();

  bool DestinationFound(const Ref<Destination>& destination) override;
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> destination) override;
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> pointerData) override;

  void OnDestroy() override;

 private:
  Weak<RawPicture> image;
  Ref<PlxStoreTheme> data;
  // Stays null until the picture has loaded; OnDestroy releases it through the download manager.
  Ref<PlxAsset> categoryAsset;
};

}  // namespace pelluna
