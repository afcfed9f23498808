#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class PlxPlayerItem;

/// The tile of one kind of owned item.
class ItemController : public BaseController {
 public:
  void AddPlayerItem(const Ref<PlxPlayerItem>& playerItem, bool subscribe);
};

}  // namespace pelluna
