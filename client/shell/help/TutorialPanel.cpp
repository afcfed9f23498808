/*
 * Fills the panel with one button for each video listed in a JSON text asset, and opens a new
 * dialog for the video picked. The buttons are created under the panel's own object, so the
 * "TutorialSelected" message that a click sends up arrives here with its video.
 */
#include "client/shell/help/TutorialPanel.h"

#include "client/session/AnalyticsUtility.h"
#include "client/shell/help/QuestTutorialVideo.h"
#include "client/shell/help/TutorialButton.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna {

PELLUNA_COMPONENT(TutorialPanel);

void TutorialPanel::Describe(Type<TutorialPanel>& type) {
  using Self = TutorialPanel;
  type.Field("tutorialButton", &Self::tutorialButton)
      .Field("videoPlayer", &Self::videoPlayer)
      .Operation("TutorialSelected", &Self::TutorialSelected);
}

String TutorialPanel::CleanString(std::string_view text) {
  std::string clean(text);
  // "Pet Care: Day 1" becomes "PetCareDay1". Accented letters go too, so a name with no ASCII
  // letters or digits comes out empty.
  std::erase_if(clean,
                [](char c) { return !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')); });
  return clean;
}

void TutorialPanel::Start() {
  tutorialVideos =
      FromJson<Ref<TutorialVideos>>(Resources::Load<TextAsset>("UI/Controls/Tutorials/tutorialVideoJSON")->Text());
  PopulateList();
}

void TutorialPanel::PopulateList() {
  for (const auto& video : tutorialVideos->videos) {
    const auto entry = Instantiate(tutorialButton, Object());
    entry->FindInChildren<Label>()->SetText(video->name);
    // The click passes on this reference, so without it TutorialSelected would have no video to
    // read.
    entry->GetComponent<TutorialButton>()->video = video;
  }
}

void TutorialPanel::TutorialSelected(Ref<TutorialVideo> video) {
  const auto dialog = Instantiate(videoPlayer)->GetComponent<QuestTutorialVideo>();
  dialog->SetName(video->name);
  dialog->SetURL(video->content);
  dialog->Play();
  AnalyticsUtility::OnClick(CleanString(video->name), "HelpSystem");
}

}  // namespace pelluna
