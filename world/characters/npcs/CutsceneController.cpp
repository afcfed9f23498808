/*
 * Plays a character's voice lines one after another, each as a pair of routines around a promise.
 * PlaySound flags the line that is playing as interrupted and starts WaitForSilence, which waits
 * until timedExecution is empty before it starts SpeakLine. SpeakLine owns the end of a line: it
 * clears captions, audio, handle and flag, then settles the promise.
 */
#include "world/characters/npcs/CutsceneController.h"

#include "client/shell/sound/MusicController.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Time.h"
#include "world/characters/npcs/AudioList.h"
#include "world/characters/npcs/CaptionList.h"
#include "world/characters/npcs/NPCAnimationController.h"
#include "world/quests/requests/PetRequestUIMapper.h"
#include "world/social/popins/PopInsController.h"

namespace pelluna {

PELLUNA_COMPONENT(CutsceneController);

void CutsceneController::Describe(Type<CutsceneController>& type) {
  using Self = CutsceneController;
  type.Field("npcAudioList", &Self::npcAudioList).Field("npcCaptionList", &Self::npcCaptionList);
  type.Field("npcController", &Self::npcController);
}

void CutsceneController::OnEnable() {
  BaseController::OnEnable();
  // What the scene does not name is the first of its kind in the scene.
  if (!npcAudioList) npcAudioList = FindInScene<AudioList>();
  if (!npcCaptionList) npcCaptionList = FindInScene<CaptionList>();
  if (!soundController) soundController = FindInScene<MusicController>();
  if (!npcController) npcController = FindInScene<NPCAnimationController>();
}

Promise<> CutsceneController::PlaySound(String track) {
  // A line that comes due after the scene has closed is not spoken.
  if (!Object()->IsActive()) return Promise<>::Rejected("The cutscene is closed");
  // The flag is raised only while a line plays. Raised in silence, it would cut the new line
  // itself.
  if (timedExecution) interrupted = true;
  const Deferred<> done;
  StartRoutine(WaitForSilence(track, done));
  return done.GetPromise();
}

Routine CutsceneController::WaitForSilence(String track, Deferred<> done) {
  co_await FrameEnd();
  while (timedExecution) co_await FrameEnd();
  // Without an audio list the duration is 0, and the caption still shows for the 0.3 seconds that
  // SpeakLine adds.
  const float duration = npcAudioList ? npcAudioList->PlayTrack(track) : 0;
  if (npcCaptionList) npcCaptionList->Toggle(track, true);
  timedExecution = StartRoutine(SpeakLine(duration, done));
}

Routine CutsceneController::SpeakLine(float duration, Deferred<> done) {
  float elapsed = 0;
  // A line of 2 seconds ends in the first frame in which 2.3 seconds have passed, or sooner once
  // it is interrupted.
  while (!interrupted && elapsed < duration + 0.3f) {
    co_await FrameEnd();
    elapsed += Time::Delta();
  }
  if (npcCaptionList) npcCaptionList->AllOff();
  if (npcAudioList) npcAudioList->AllOff();
  // Emptying the handle is what lets a waiting WaitForSilence go on. It comes after the lists are
  // silenced, so that the new line's caption is not hidden.
  timedExecution = {};
  if (std::exchange(interrupted, false)) {
    done.Reject("The line was cut short");
  } else {
    done.Resolve();
  }
}

void CutsceneController::KillSubtitles() {
  // A stopped routine never reaches its own clean-up, so the handle, the flag and both lists are
  // reset here.
  if (timedExecution) timedExecution.Stop();
  timedExecution = {};
  interrupted = false;
  if (npcCaptionList) npcCaptionList->AllOff();
  if (npcAudioList) npcAudioList->AllOff();
}

void CutsceneController::PlaySoundEffect(const String& name) {
  if (soundController) soundController->PlayOneShotSound(name);
}

void CutsceneController::PauseRequests(bool active) {
  for (const auto& requests : FindAllInScene<PetRequestUIMapper>(Inactive::Include)) requests->Pause(active);
  if (const auto popIns = PopInsController::Find()) popIns->SupressPolling(active);
}

}  // namespace pelluna
