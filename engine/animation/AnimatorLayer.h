#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace pelluna {

class Rig;

/// One layer of a running controller: its current state, and those that are still fading out.
class AnimatorLayer {
 public:
  using Parameters = std::span<const float>;

  /// What is to be told to the scene once all layers have advanced and the pose is written.
  struct Calls {
    struct Message {
      String name;
      AnimatorStateInfo state;
    };

    std::vector<Cue> events;
    std::vector<Message> messages;
  };

  /// The definition must outlive the layer.
  explicit AnimatorLayer(const AnimatorController::Layer& definition);

  /// Back to the first state, silently.
  void Restart();
  void Enter(int state, float fade, float normalizedTime, Parameters parameters, Calls& calls);
  /// Plays on, then takes at most one transition, which it gives.
  const AnimatorController::Transition* Advance(float seconds, const AnimatorController& controller,
                                                Parameters parameters, Calls& calls);
  void Pose(Rig& rig, const Weak<SceneObject>& origin, Parameters parameters) const;

  AnimatorStateInfo CurrentState(Parameters parameters) const;
  bool IsFading() const { return playing.size() > 1; }

  float weight;

 private:
  struct Playing {
    const AnimatorController::State* state;
    double passes = 0;
    float weight = 1;
  };

  void Fade(float seconds);
  void CollectEvents(Parameters parameters, Calls& calls);
  bool Allows(const AnimatorController::Transition& transition, Parameters parameters) const;
  const AnimatorController::Transition* ChooseTransition(const AnimatorController& controller,
                                                         Parameters parameters) const;

  const AnimatorController::Layer* definition;
  /// The current state is the last.
  std::vector<Playing> playing;
  float fadeSeconds = 0;
  /// In passes of the current state.
  double cuedUntil = 0;
  bool justEntered = true;
  bool announced = false;
};

}  // namespace pelluna
