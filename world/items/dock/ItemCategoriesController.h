#pragma once

#include "client/shell/nodes/NodeController.h"

namespace pelluna {

class DefaultItemCategoriesFilter;

/// The dock's category buttons.
class ItemCategoriesController : public NodeController {
 public:
  void AddFilter(const Ref<DefaultItemCategoriesFilter>& filter);
  void RemoveFilter(const Ref<DefaultItemCategoriesFilter>&) {}
};

}  // namespace pelluna
