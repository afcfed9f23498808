#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Routine.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class AudioList;
class CaptionList;
class MusicController;
class NPCAnimationController;

/// A scene in which a character talks to the player, one voice line at a time with its caption. A new line cuts the
/// one that plays short.
class CutsceneController : public BaseController {
 public:
  static void Describe(Type<CutsceneController>& type);

  /// Resolved when the line has ended, rejected when a later line cut it short.
  Promise<> PlaySound(String track);
  /// Stops the line at once. Its promise never settles.
  void KillSubtitles();
  void PlaySoundEffect(const String& name);
  /// Keeps the pets' requests and the pop-in messages from covering the scene.
  void PauseRequests(bool active);

  void OnEnable() override;

 protected:
  Weak<AudioList> npcAudioList;
  Weak<CaptionList> npcCaptionList;
  Weak<NPCAnimationController> npcController;
  Weak<MusicController> soundController;

 private:
  Routine WaitForSilence(String track, Deferred<> done);
  Routine SpeakLine(float duration, Deferred<> done);

  RoutineHandle timedExecution;
  bool interrupted = false;
};

}  // namespace pelluna
