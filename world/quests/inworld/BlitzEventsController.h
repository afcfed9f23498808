#pragma once

#include "core/collections/List.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class BlitzEventQuestController;

/// Shows the blitz events of a scene.
class BlitzEventsController : public BaseController {
 public:
  void LoadEvents(const List<Weak<BlitzEventQuestController>>& events);
};

}  // namespace pelluna
