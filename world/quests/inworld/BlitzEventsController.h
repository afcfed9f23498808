#pragma once

#include "client/shell/nodes/NodeController.h"
#include "core/collections/List.h"

namespace pelluna {

class BlitzEventQuestController;

/// The heads-up display's row of blitz event tiles: one for each running event, whether it finds the event when it
/// starts or the list of timed events hands it over.
class BlitzEventsController : public NodeController {
 public:
  static constexpr const char* kTile = "UI/Controls/BlitzEventDetail";
  static constexpr const char* kTimedEvents = "TimedEvents";

  void Start() override;
  /// Adds a tile for each event that has none yet.
  void LoadEvents(const List<Weak<BlitzEventQuestController>>& events);

 private:
  void AddTile(const Weak<BlitzEventQuestController>& event);
};

}  // namespace pelluna
