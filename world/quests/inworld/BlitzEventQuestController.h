#pragma once

#include "world/quests/inworld/InworldQuestController.h"

namespace pelluna {

struct BlitzEventSettings;

/// An in-world collection event that runs against the clock. Its tile in the heads-up display counts what the
/// player has to exchange; it goes when the server closes the quest.
class BlitzEventQuestController : public InworldQuestController {
 public:
  /// None when the quest has no settings of this kind.
  Ref<BlitzEventSettings> GetBlitzSettings() const;

  void Start() override;
  void OnDestroy() override;
  /// What its collectables bring opens no award window of the event's own.
  void OnItemsAwardedHandler(AwardList awards) override {}

 protected:
  Promise<> LoadSettings() override;

 private:
  void OnClosed(AwardList awards, Ref<PlxPlayerQuest> closed);
};

}  // namespace pelluna
