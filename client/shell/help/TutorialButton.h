#pragma once

#include "client/session/settings/TutorialVideos.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// One entry of the list of tutorial videos.
class TutorialButton final : public Component {
 public:
  static void Describe(Type<TutorialButton>& type);

  void OnButtonClicked() { Object()->SendUp("TutorialSelected", video); }

  Ref<TutorialVideo> video;
};

}  // namespace pelluna
