#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace pelluna {

class Animator;
class AudioSource;
class NpcController;

/// The animations and sounds of a character who turns up for an event. It is hidden until its script starts.
class NpcContentController : public Component {
 public:
  static void Describe(Type<NpcContentController>& type);

  Weak<NpcController> Controller;

  /// Shows the character and plays "start".
  virtual void Initialize();
  /// "start", "stop", "reachedAwarded" or "reachedNoAwards", in any case. Others do nothing.
  void PlayAnimation(std::string_view tag);
  virtual void ResetAnimator();

  void OnCreate() override;

 protected:
  /// Gets the tag in lower case.
  virtual void Play(std::string_view tag) = 0;
  void Trigger(const char* name) const;
  void PlaySound(size_t index) const;
  void RestartEffect() const;
  /// Keeps the animator's "Speed" at the character's pace.
  void StartWalking();
  void StopWalking();

  Weak<SceneObject> root;

 private:
  Routine FollowPace();

  Weak<Animator> animator;
  std::vector<Weak<AudioSource>> sounds;
  Weak<SceneObject> fxObject;
  RoutineHandle movementRoutine;
};

class NpcContentGhost final : public NpcContentController {
  void Play(std::string_view tag) override;
};

class NpcContentLeprechaun final : public NpcContentController {
  void Play(std::string_view tag) override;
  void Vanish();
};

class NpcContentSun final : public NpcContentController {
  void Play(std::string_view tag) override;
  void Vanish();
};

}  // namespace pelluna
