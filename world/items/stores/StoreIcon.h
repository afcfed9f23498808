#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

struct PlxStore;

/// The sign that floats over a store.
class StoreIcon : public BaseController {
 public:
  void SetStore(const Ref<PlxStore>& value) { store = value; }

 private:
  Ref<PlxStore> store;
};

}  // namespace pelluna
