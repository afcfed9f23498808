#pragma once

#include "world/quests/inworld/InworldQuestController.h"

namespace pelluna {

struct InworldVideoQuestSettings;

/// An in-world quest that shows a video.
class InworldVideoQuestController : public InworldQuestController {
 public:
  /// None when the quest has no settings of this kind.
  Ref<InworldVideoQuestSettings> GetVideoSettings() const;

 protected:
  Promise<> LoadSettings() override;
};

}  // namespace pelluna
