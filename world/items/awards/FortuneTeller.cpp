/*
 * Drives a booth that greets the player, speaks a fortune and later opens an award window.
 * Initialize stores the quest and asks whether a harvest is due; the answer shows or hides the
 * button and picks the greeting or the already-played line. A click on the button starts two
 * separate timers, one that hides the speech bubble and one that leads through showTicketUI to
 * GetAward, where the harvest is sent. The handles of both timers are kept so that OnDestroy can
 * stop them.
 */
#include "world/items/awards/FortuneTeller.h"

#include "client/services/quests/PlayerQuestServices.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/quests/PlxQuest.h"
#include "world/items/awards/AwardController.h"
#include "world/items/awards/AwardsDispenser.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(FortuneTeller);

void FortuneTeller::Describe(Type<FortuneTeller>& type) {
  using Self = FortuneTeller;
  type.Field("fortuneButton", &Self::fortuneButton)
      .Field("speechPanel", &Self::speechPanel)
      .Field("speechText", &Self::speechText);
  type.Field("GreetingsClips", &Self::GreetingsClips).Field("GreetingsText", &Self::GreetingsText);
  type.Field("FortuneClips", &Self::FortuneClips).Field("FortuneTexts", &Self::FortuneTexts);
  type.Field("AlreadyPlayedClips", &Self::AlreadyPlayedClips).Field("AlreadyPlayedText", &Self::AlreadyPlayedText);
  type.Field("fortuneTellerAnimationSFX", &Self::fortuneTellerAnimationSFX)
      .Field("fortuneReceivedSFX", &Self::fortuneReceivedSFX);
  type.Operation("GetFortuneClicked", &Self::GetFortuneClicked);
}

void FortuneTeller::Start() {
  OkCancelUIScript::Start();
  // The character is looked up in the scene by name. If it is absent, animator stays empty and the
  // booth speaks without gestures.
  if (const auto character = SceneObject::Find(kCharacter)) animator = character->FindInChildren<Animator>();
  // The returned set is kept because OnDestroy needs it to release what was hidden here.
  if (const auto stack = GUIStackController::Current()) hudHidden = stack->HideAllRegisteredGuiStackElements();
}

void FortuneTeller::OnDestroy() {
  // Closing during the wait for the ticket sends nothing.
  if (animationDelay) StopRoutine(animationDelay);
  if (speechBubbleDelay) StopRoutine(speechBubbleDelay);
  if (const auto stack = GUIStackController::Current(); stack && hudHidden) stack->RemovePermissions(hudHidden);
  hudHidden = {};
  OkCancelUIScript::OnDestroy();
}

void FortuneTeller::Initialize(const Weak<QuestController>& quest, bool) {
  controller = quest;
  CheckWhetherDue();
}

Weak<QuestController> FortuneTeller::GetQuestController() const {
  throw NotImplementedError("The fortune teller shows no quest");
}

// Does nothing without a quest, its services and a player quest, since the check needs the ids of
// both the player quest and its template. After the wait the object is tested again, as the dialog
// may have been closed meanwhile.
Promise<> FortuneTeller::CheckWhetherDue() {
  if (!controller || !controller->GetServices() || !controller->GetPlayerQuest()) co_return;
  const auto asking = AwardsDispenser::CheckStatus(*controller->GetServices(), controller->GetPlayerQuest()->oid,
                                                   controller->GetQuest()->oid);
  // A refusal has been reported by the service: the button stays as the dialog has it, and nothing is said.
  if (!co_await asking.Succeeds() || !Object()) co_return;
  const bool due = asking.Value();
  if (fortuneButton) fortuneButton->Object()->SetActive(due);
  if (due) {
    DoRandomGreeting();
  } else {
    DoRandomAlreadyPlayed();
  }
}

void FortuneTeller::GetFortuneClicked() {
  // Hidden at once, so a second click cannot start another fortune while the ticket is pending.
  if (fortuneButton) fortuneButton->Object()->SetActive(false);
  if (animator) {
    animator->SetTrigger("Start");
    if (fortuneTellerAnimationSFX) fortuneTellerAnimationSFX->Play();
  }
  if (animationDelay) StopRoutine(animationDelay);
  animationDelay = {};
  DoRandomFortune();
  // The fortune's bubble goes after 5 seconds and the ticket comes after 11, which leaves about 6
  // seconds without a bubble in between.
  animationDelay = StartRoutine(ShowTicketLater());
}

void FortuneTeller::DoRandomGreeting() { Say(GreetingsClips, GreetingsText, true); }

// Passes false for talking because GetFortuneClicked has already fired the "Start" trigger for
// this line.
void FortuneTeller::DoRandomFortune() { Say(FortuneClips, FortuneTexts, false); }

void FortuneTeller::DoRandomAlreadyPlayed() { Say(AlreadyPlayedClips, AlreadyPlayedText, true); }

// The clips decide what can be said: with no clips the old bubble is cleared and nothing new
// appears. Clip and text share one index, so the two lists must be kept in the same order. With 4
// clips and 3 texts, index 3 plays its clip over an empty panel, because ClearSpeechBubble has
// already blanked the label.
void FortuneTeller::Say(const Clips& clips, const Texts& texts, bool talking) {
  ClearSpeechBubble();
  if (!clips || clips.IsEmpty()) return;
  const int index = random.Next(clips.Count());
  if (speechPanel) speechPanel->SetActive(true);
  if (speechText && texts && index < texts.Count()) speechText->SetText(texts[index]);
  if (const auto& clip = clips[index]) clip->Play();
  if (talking && animator) animator->SetTrigger("Talking");
  speechBubbleDelay = StartRoutine(HideBubbleLater());
}

// Stops the pending hide as well; otherwise the timer of the previous line would close the next
// line's bubble too early.
void FortuneTeller::ClearSpeechBubble() {
  if (speechBubbleDelay) StopRoutine(speechBubbleDelay);
  speechBubbleDelay = {};
  if (speechPanel) speechPanel->SetActive(false);
  if (speechText) speechText->SetText("");
}

Routine FortuneTeller::HideBubbleLater() {
  co_await Seconds(kBubbleSeconds);
  if (speechPanel) speechPanel->SetActive(false);
}

Routine FortuneTeller::ShowTicketLater() {
  co_await Seconds(kTicketSeconds);
  showTicketUI();
}

void FortuneTeller::showTicketUI() {
  if (animationDelay) StopRoutine(animationDelay);
  animationDelay = {};
  if (fortuneReceivedSFX) fortuneReceivedSFX->Play();
  GetAward();
}

// The harvest is sent here, at the end of the ticket wait, and not on the click. After the wait
// for the reply only local values are used, so playerQuestId is copied out beforehand.
Promise<> FortuneTeller::GetAward() {
  if (!controller) co_return;
  const Weak<QuestController> quest = controller;
  const Ref<PlayerQuestServices> services = quest->GetServices();
  if (!services || !quest->GetPlayerQuest()) co_return;
  const PlxOID playerQuestId = quest->GetPlayerQuest()->oid;
  // Sent past the controller's own award handling: the quest that carries the booth would show the same awards again
  // in a window of its own, and the ticket is the one place where they are shown.
  const auto sending =
      services->AddEvent({"Do.Harvest", quest->GetQuest()->oid, playerQuestId, quest->GetQuest()->oid, 1, true});
  // A refused event opens no window; the service has reported it.
  if (!co_await sending.Succeeds()) co_return;
  AwardController::Instantiate(sending.Value(), AwardController::AwardDisplayType::FortuneTeller, playerQuestId, {}, {},
                               false);
}

// Leaves animationDelay alone, so a ticket that is already being waited for still comes.
void FortuneTeller::ResetUI() {
  ClearSpeechBubble();
  if (fortuneButton) fortuneButton->Object()->SetActive(false);
}

}  // namespace pelluna
