#pragma once

#include "core/collections/List.h"
#include "core/object/Ref.h"
#include "core/text/String.h"

namespace pelluna {

/// Lets through the root categories of the given names.
class DefaultItemCategoriesFilter : public Counted {
 public:
  DefaultItemCategoriesFilter(List<String> names, bool dockItemsOnly)
      : names(std::move(names)), dockItemsOnly(dockItemsOnly) {}

  List<String> names;
  bool dockItemsOnly;
};

}  // namespace pelluna
