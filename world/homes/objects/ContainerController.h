#pragma once

#include "client/shell/nodes/NodeController.h"

namespace pelluna {

class InteractiveObject;
class PlxPlayerItem;

/// The window that shows what a container holds.
class ContainerController : public NodeController {
 public:
  void Initialize(const Ref<PlxPlayerItem>& container, int capacity, const List<Ref<PlxPlayerItem>>& contents,
                  const Weak<InteractiveObject>& interactiveObject);
};

}  // namespace pelluna
