/*
 * Turns script tags into animator triggers, sounds and effects for event characters. Initialize
 * shows the root and plays "start"; PlayAnimation lowers the tag's case and passes it to the
 * subclass's Play. The subclasses combine the same helpers, and two of them also walk: their
 * "start" launches FollowPace, and their "stop" ends it and hides the root after a delay.
 */
#include "world/characters/npcs/NpcContentController.h"

#include "client/shell/nodes/SingletonRegistry.h"
#include "client/shell/sound/MusicController.h"
#include "core/text/Text.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "world/characters/npcs/NpcController.h"

namespace pelluna {
namespace {

constexpr float kEntranceSeconds = 0.63f;
constexpr float kLeprechaunExitSeconds = 0.63f;
constexpr float kSunExitSeconds = 3.185f;

}  // namespace

PELLUNA_COMPONENT(NpcContentController);
PELLUNA_COMPONENT(NpcContentGhost);
PELLUNA_COMPONENT(NpcContentLeprechaun);
PELLUNA_COMPONENT(NpcContentSun);

void NpcContentController::Describe(Type<NpcContentController>& type) {
  using Self = NpcContentController;
  type.Field("root", &Self::root).Field("animator", &Self::animator).Field("sounds", &Self::sounds);
  type.Field("fxObject", &Self::fxObject);
}

void NpcContentController::OnCreate() {
  if (!root) root = Object();
  // Inactive children are searched too, so an animator on a hidden part of the character is found.
  if (!animator) animator = FindInChildren<Animator>(Inactive::Include);
  if (fxObject) fxObject->SetActive(false);
  root->SetActive(false);
}

void NpcContentController::Initialize() {
  root->SetActive(true);
  PlayAnimation("start");
}

// The lowered text is a temporary, so Play must not keep the view. Its comparisons must be written
// in lower case.
void NpcContentController::PlayAnimation(std::string_view tag) { Play(Text::ToLower(tag)); }

void NpcContentController::ResetAnimator() {
  if (!animator) return;
  animator->Rebind();
  // Advancing by 0 applies the rebound pose at once, without letting time pass.
  animator->Advance(0);
  animator->SetFloat("Speed", 0);
  // A trigger that was set but not yet consumed would otherwise fire in the new run.
  for (const char* trigger : {"Start", "End", "Reached"}) animator->ResetTrigger(trigger);
}

void NpcContentController::Trigger(const char* name) const {
  if (animator) animator->SetTrigger(name);
}

void NpcContentController::PlaySound(size_t index) const {
  const auto music = SingletonRegistry::Lookup<MusicController>();
  // An index beyond the list or an empty entry is silent, so a character may have fewer sounds
  // than its script asks for.
  if (music && index < sounds.size() && sounds[index]) music->PlayOneShotSound(sounds[index]);
}

void NpcContentController::RestartEffect() const {
  if (!fxObject) return;
  // Switching the object off first makes the activation count even if the effect was already on.
  fxObject->SetActive(false);
  fxObject->SetActive(true);
}

void NpcContentController::StartWalking() {
  // Only one routine may write "Speed", so an earlier one is stopped first.
  movementRoutine.Stop();
  movementRoutine = StartRoutine(FollowPace());
}

void NpcContentController::StopWalking() {
  movementRoutine.Stop();
  if (animator) animator->SetFloat("Speed", 0);
}

Routine NpcContentController::FollowPace() {
  // The speed stays at the 0 set by ResetAnimator until the entrance is over.
  co_await Seconds(kEntranceSeconds);
  while (animator && Controller && Controller->Agent()) {
    animator->SetFloat("Speed", Controller->Agent()->Velocity().Magnitude());
    co_await NextFrame();
  }
}

void NpcContentGhost::Play(std::string_view tag) {
  if (tag == "start") {
    ResetAnimator();
    PlaySound(0);
    RestartEffect();
  } else if (tag == "stop") {
    // This character stays visible after its end; nothing here hides the root.
    Trigger("End");
    PlaySound(1);
  }
}

void NpcContentLeprechaun::Play(std::string_view tag) {
  if (tag == "start") {
    ResetAnimator();
    Trigger("Start");
    RestartEffect();
    PlaySound(0);
    StartWalking();
  } else if (tag == "stop") {
    StopWalking();
    Trigger("End");
    // The root stays active for 0.63 seconds after the trigger, which leaves time for the exit to
    // show.
    CallAfter(kLeprechaunExitSeconds, &NpcContentLeprechaun::Vanish);
  }
}

void NpcContentLeprechaun::Vanish() {
  PlaySound(1);
  root->SetActive(false);
  RestartEffect();
}

void NpcContentSun::Play(std::string_view tag) {
  if (tag == "start") {
    ResetAnimator();
    Trigger("Start");
    PlaySound(0);
    StartWalking();
  } else if (tag == "stop" || tag == "end") {
    StopWalking();
    Trigger("End");
    CallAfter(kSunExitSeconds, &NpcContentSun::Vanish);
  } else if (tag == "reachedawarded") {
    Trigger("Reached");
    RestartEffect();
    PlaySound(2);
  } else if (tag == "reachednoawards") {
    // Both outcomes share the trigger and sound 2. Without awards sound 3 is added and the effect
    // is left out.
    Trigger("Reached");
    PlaySound(2);
    PlaySound(3);
  }
}

void NpcContentSun::Vanish() {
  PlaySound(1);
  root->SetActive(false);
}

}  // namespace pelluna
