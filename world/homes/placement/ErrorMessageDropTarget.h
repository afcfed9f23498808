#pragma once

#include "core/collections/List.h"
#include "world/homes/placement/DropTarget.h"

namespace pelluna {

/// A place that catches every item, only to refuse it with a message.
class ErrorMessageDropTarget : public DropTarget {
 public:
  static void Describe(Type<ErrorMessageDropTarget>& type);

  List<String> RequiredItemCategories() override { return {}; }
  bool ContainerValidItem(const Item&) override { return true; }
  bool IsDropObjectPositionValid(const Item&) override;

 private:
  String errorMessage = "Generic Error Message";
};

}  // namespace pelluna
