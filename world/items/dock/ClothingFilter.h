#pragma once

#include "world/items/dock/DefaultItemCategoriesFilter.h"

namespace pelluna {

/// Lets only clothing into the dock.
class ClothingFilter : public DefaultItemCategoriesFilter {
 public:
  ClothingFilter() : DefaultItemCategoriesFilter({"Clothing"}, true) {}
};

}  // namespace pelluna
