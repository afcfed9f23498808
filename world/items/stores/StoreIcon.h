#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class Image;
class PlxAsset;
struct PlxStore;
class RawPicture;

/// The sign that floats over a store. A store with a picture of its own shows that in place of the regular icon.
class StoreIcon : public BaseController {
 public:
  static void Describe(Type<StoreIcon>& type);

  void SetStore(const Ref<PlxStore>& value);

  void OnDestroy() override;

 private:
  Weak<RawPicture> customIcon;
  Weak<Image> regularIcon;
  Ref<PlxStore> store;
  Ref<PlxAsset> storeAsset;
};

}  // namespace pelluna
