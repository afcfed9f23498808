#pragma once

#include "core/collections/List.h"
#include "world/homes/placement/DropTarget.h"

namespace pelluna {

/// A place that catches every item, only to refuse it with a message. In someone else's home nothing can be placed
/// anywhere, so there a visitor is told that instead of being sent to try another spot.
class ErrorMessageDropTarget : public DropTarget {
 public:
  static void Describe(Type<ErrorMessageDropTarget>& type);

  List<String> RequiredItemCategories() override { return {}; }
  bool ContainerValidItem(const Item&) override { return true; }
  bool IsDropObjectPositionValid(const Item&) override;

 private:
  String errorMessage = "Generic Error Message";
  String visitorMessage;
};

}  // namespace pelluna
