#pragma once

#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxAsset;
struct PlxStore;
class StoreLoader;

/// The heart of a store's dialog: which store it is, and what its view opens first.
class StoreController : public BaseController {
 public:
  /// The general store.
  static constexpr int64_t cZMart = 0x04480000008CB1F4;

  static void Describe(Type<StoreController>& type);

  static bool IsZMart(PlxOID storeId) { return storeId == PlxOID(cZMart); }
  bool IsZMart() const { return IsZMart(Id()); }

  void Initialize(const Ref<PlxStore>& store, const Weak<StoreLoader>& loader, const String& category,
                  const String& subcategory, const String& item);
  void SetStoreId(PlxOID id);
  const Ref<PlxStore>& GetStore() const { return store; }
  /// The store's bundled picture of that group, if any.
  Ref<PlxAsset> GetIcon(std::string_view iconName) const;

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetBusyStatus(const String& status) const;

  int64_t storeOID = cZMart;
  Ref<PlxStore> store;
  Weak<StoreLoader> loader;
  String defaultStoreCategory;
  String defaultStoreSubcategory;
  String defaultItem;
};

}  // namespace pelluna
