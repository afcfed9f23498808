/*
 * Shows a video in a dialog and ties it to a quest when Initialize is given one. OK only reports
 * completion; the dialog closes when the quest raises its completed event, which leads to
 * OnCompleted. Without a quest, the caller sets the name and address before Play.
 */
#include "client/shell/help/QuestTutorialVideo.h"

#include "client/session/settings/quests/InworldSettings.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "engine/video/VideoPlayer.h"
#include "world/quests/inworld/InworldVideoQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(QuestTutorialVideo);

void QuestTutorialVideo::Describe(Type<QuestTutorialVideo>& type) { type.Field("title", &QuestTutorialVideo::title); }

void QuestTutorialVideo::Initialize(const Weak<QuestController>& quest, bool) {
  controller = quest.As<InworldVideoQuestController>();
  // A quest of another kind leaves the controller null too, and OnOK then does nothing.
  if (!controller) return;
  controller->OnQuestCompleted.Add(this, [this](const auto&) { OnCompleted(); });
  const auto settings = controller->GetQuestSettings().As<InworldVideoQuestSettings>();
  if (settings && settings->video) {
    SetName(settings->video->name);
    SetURL(settings->video->content);
    Play();
  }
  if (controller->IsClosed()) Destroy(Object());
  // A quest completed before the handler was added will not announce it again, so the state is
  // checked here as well.
  if (controller->IsCompleted()) OnCompleted();
}

Weak<QuestController> QuestTutorialVideo::GetQuestController() const {
  throw NotImplementedError("A video does not give its quest away");
}

void QuestTutorialVideo::SetName(const String& name) { title->SetText(name); }

void QuestTutorialVideo::SetURL(const String& url) { FindInChildren<VideoPlayer>()->SetOutsideAddress(url); }

void QuestTutorialVideo::Play() {
  const auto player = FindInChildren<VideoPlayer>();
  // The picture has to show the player's own texture, or the video would play unseen.
  player->GetComponent<RawPicture>()->SetTexture(player->GetTexture());
  player->Play();
}

void QuestTutorialVideo::OnOK() {
  if (controller) controller->SendCompletionEvent(false);
}

void QuestTutorialVideo::OnCompleted() {
  controller->CloseQuest();
  Destroy(Object());
}

}  // namespace pelluna
