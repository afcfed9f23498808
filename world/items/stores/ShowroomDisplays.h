#pragma once

#include "client/session/settings/ShowroomLayout.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxAsset;
struct PlxStore;
class PlxStoreItem;

/// One placed model of a showroom.
struct ShowroomDisplayItem : Counted {
  Ref<ShowroomItem> itemdata;
  Weak<SceneObject> displayPoint;
  Ref<PlxStoreItem> storeItem;
  Weak<SceneObject> itemAsset;

  Promise<> LoadAsset(Ref<PlxAsset> asset);
};

/// The showroom of a store: the models of one category's offers, placed at named points after the store's layout.
class ShowroomDisplays : public BaseController {
 public:
  static constexpr PlxOID kShowroom{4, 72, 0, 9530405};
  static constexpr PlxOID kCategory{4, 88, 0, 9531986};

  static void Describe(Type<ShowroomDisplays>& type);

  void StoreInit(const Ref<PlxStore>& store);
  Ref<PlxStoreItem> FindStoreItem(const ShowroomItem& entry) const;
  const List<Ref<ShowroomDisplayItem>>& DisplayItems() const { return displayItemList; }

 private:
  Promise<> Furnish(Ref<PlxStore> store);

  PlxOID showroomOID = kShowroom;
  PlxOID catId = kCategory;
  Ref<ShowroomLayout> showroomData;
  List<Ref<PlxStoreItem>> storeItemsList = List<Ref<PlxStoreItem>>::Create();
  List<Ref<ShowroomDisplayItem>> displayItemList = List<Ref<ShowroomDisplayItem>>::Create();
};

}  // namespace pelluna
