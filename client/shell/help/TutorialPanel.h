#pragma once

#include "client/session/settings/TutorialVideos.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace pelluna {

/// The help page that lists the tutorial videos.
class TutorialPanel final : public Component {
 public:
  static void Describe(Type<TutorialPanel>& type);
  /// Keeps the ASCII letters and digits.
  static String CleanString(std::string_view text);

  void PopulateList();
  void TutorialSelected(Ref<TutorialVideo> video);

  void Start() override;

 private:
  Ref<Template> tutorialButton;
  /// The video dialog. Closing destroys it, so each video gets its own.
  Ref<Template> videoPlayer;
  Ref<TutorialVideos> tutorialVideos;
};

}  // namespace pelluna
