#pragma once

#include "client/account/guidance/IDestination.h"
#include "protocol/model/RootConst.h"
#include "world/homes/clicks/CameraSwingInteractiveObject.h"

namespace pelluna {

struct PlxStore;

/// The entrance of a store in the world. A character's shop has a store record: a tap walks the pet there, the camera
/// swings in and the shop's dialog opens. The general store has none, and opens at once when something clicks it.
class StoreLoader : public CameraSwingInteractiveObject, public IDestination {
 public:
  static constexpr const char* kGeneralStoreDialog = "UI/Controls/ZMart";
  static constexpr const char* kShopDialogs = "UI/Controls/NpcShops/";

  static void Describe(Type<StoreLoader>& type);

  /// Where a pet stands while it shops.
  Vector3 RestingPosition() const { return (RestingPlace() ? RestingPlace() : Object())->Position(); }
  void OnClick();
  void Initialize(const Ref<PlxStore>& store, const String& shopName, const Weak<SceneObject>& icon);
  const Ref<PlxStore>& GetStore() const { return store; }
  const String& ShopName() const { return shopName; }

  void OnPointerUp(const Ref<PointerEvent>& event) override;
  void TargetReached(const Weak<Collider>& target) override;
  void OnExit() override;
  void ZoomInReached() override;

  bool DestinationFound(const Ref<Destination>& destination) override;
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> destination) override;
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> pointerData) override;
  /// Takes the names of the store's category, subcategory and offer off the path.
  void LocalExecute(List<Ref<Destination>>& path, const Ref<Destination>& current);

  RootConst::storeLandingTag storeIdentifier = RootConst::storeLandingTag::None;

 private:
  void CompleteStoreLoad(Weak<SceneObject> dialog);

  bool allowIcon = true;
  String defaultStoreCategory;
  String defaultStoreSubcategory;
  Ref<PlxStore> store;
  String shopName;
  Weak<SceneObject> storeIcon;
  String defaultStoreItem;
};

}  // namespace pelluna
