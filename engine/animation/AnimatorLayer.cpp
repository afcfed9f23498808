/*
 * Plays the states of one layer, fades between them and gathers the events and messages that this
 * causes. The list of playing states ends with the current one, and those before it are fading
 * out. Advance moves all of them on, shifts the weights, collects events and then looks for a
 * transition, while Pose later adds the result to the rig. Time is counted in passes, so clips of
 * different lengths stay in step within a state.
 */
#include "engine/animation/AnimatorLayer.h"

#include <algorithm>

#include "engine/animation/Rig.h"

namespace pelluna {
namespace {

using State = AnimatorController::State;
using Transition = AnimatorController::Transition;
using Test = AnimatorController::Condition::Test;

// Counts the states that fade out; with the current one, the list holds at most five.
constexpr size_t kMostFadingStates = 4;

/// The one or two clips that a state plays for the present parameters. They run in step, pass for pass.
struct Blend {
  // These point into the controller's state and are both null if it has no motions.
  const Ref<AnimationClip>* lower = nullptr;
  const Ref<AnimationClip>* upper = nullptr;
  float amount = 0;

  Blend(const State& state, AnimatorLayer::Parameters parameters) {
    if (state.motions.empty()) return;
    const float value = state.blendParameter < 0 ? 0 : parameters[state.blendParameter];
    // Finds the last threshold not above the value. With thresholds 0, 1 and 3, a value of 2
    // blends the second and third clips by 0.5. From the last threshold on, both pointers mean the
    // same clip.
    size_t index = 0;
    while (index + 1 < state.motions.size() && state.motions[index + 1].threshold <= value) ++index;
    const auto& from = state.motions[index];
    const auto& to = state.motions[std::min(index + 1, state.motions.size() - 1)];
    lower = &from.clip;
    upper = &to.clip;
    amount = Math::InverseLerp(from.threshold, to.threshold, value);
  }

  // At exactly 0.5 the upper clip counts as the heavier.
  const AnimationClip* Heavier() const { return !lower ? nullptr : (amount < 0.5f ? lower : upper)->Get(); }
  float Length() const { return lower ? Math::Lerp((*lower)->length, (*upper)->length, amount) : 0; }
};

float SpeedOf(const State& state, AnimatorLayer::Parameters parameters) {
  // A negative product becomes 0, so a state can stand still but never runs backward.
  return std::max(0.0f, state.speed * (state.speedParameter < 0 ? 1 : parameters[state.speedParameter]));
}

bool Holds(Test test, float actual, float value) {
  switch (test) {
    case Test::Equal: return actual == value;
    case Test::NotEqual: return actual != value;
    case Test::Less: return actual < value;
    case Test::AtMost: return actual <= value;
    case Test::Greater: return actual > value;
    // This is AtLeast; Allows deals with Done before it gets here.
    default: return actual >= value;
  }
}

bool UsesTrigger(const Transition& transition, const AnimatorController& controller) {
  return std::any_of(transition.conditions.begin(), transition.conditions.end(), [&](const auto& condition) {
    return condition.parameter >= 0 && controller.parameters[condition.parameter].isTrigger;
  });
}

}  // namespace

AnimatorLayer::AnimatorLayer(const AnimatorController::Layer& definition)
    : weight(definition.weight), definition(&definition) {
  Restart();
}

void AnimatorLayer::Restart() {
  playing = {{&definition->states.front()}};
  justEntered = true;
  // The first state's onEnter is left to the next Advance, as there is nowhere to put messages
  // here.
  announced = false;
}

void AnimatorLayer::Enter(int state, float fade, float normalizedTime, Parameters parameters, Calls& calls) {
  const String& onExit = playing.back().state->onExit;
  // An exit is told only for a state whose entry was announced. This comes before the list
  // changes, because CurrentState describes its last entry.
  if (onExit && announced) calls.messages.push_back({onExit, CurrentState(parameters)});

  // A state that has never been shown leaves nothing to fade from.
  if (!(fade > 0) || (!announced && !IsFading())) playing.clear();
  if (playing.size() > kMostFadingStates) playing.erase(playing.begin());
  // With nothing left to fade from, the state starts at full weight; otherwise it starts at 0 and
  // Fade raises it.
  playing.push_back({&definition->states[state], normalizedTime, playing.empty() ? 1.0f : 0.0f});
  fadeSeconds = fade;
  justEntered = announced = true;
  if (const String& onEnter = playing.back().state->onEnter)
    calls.messages.push_back({onEnter, CurrentState(parameters)});
}

const Transition* AnimatorLayer::Advance(float seconds, const AnimatorController& controller, Parameters parameters,
                                         Calls& calls) {
  // Starting a little before the entry point includes a cue that lies right on it. This must
  // happen before the passes move on.
  if (std::exchange(justEntered, false)) cuedUntil = playing.back().passes - 1e-3;
  for (Playing& entry : playing) {
    const float length = Blend(*entry.state, parameters).Length();
    // Half a second at speed 2 in a state of 4 seconds adds 0.25 passes. A state without length
    // counts as played once.
    entry.passes =
        length > 0 ? entry.passes + static_cast<double>(seconds) * SpeedOf(*entry.state, parameters) / length : 1;
  }
  Fade(seconds);
  CollectEvents(parameters, calls);

  const Transition* transition = ChooseTransition(controller, parameters);
  if (transition) {
    Enter(transition->to, definition->states[transition->to].fade, 0, parameters, calls);
  } else if (!std::exchange(announced, true) && playing.back().state->onEnter) {
    // Reached only if no transition was taken, so a first state that is left at once sends neither
    // onEnter nor onExit.
    calls.messages.push_back({playing.back().state->onEnter, CurrentState(parameters)});
  }
  return transition;
}

void AnimatorLayer::Fade(float seconds) {
  if (!IsFading()) return;
  // While several states play, fadeSeconds is above 0, because Enter clears the list for any other
  // fade.
  const float current = std::min(playing.back().weight + seconds / fadeSeconds, 1.0f);
  float others = 0;
  for (size_t index = 0; index + 1 < playing.size(); ++index) others += playing[index].weight;
  // Stopping at a sum of 0 also keeps the scaling below from dividing by it.
  if (current == 1 || others == 0) {
    playing.erase(playing.begin(), playing.end() - 1);
    playing.back().weight = 1;
    return;
  }
  // Keeps the sum at 1: if the current state goes from 0.6 to 0.8, others at 0.3 and 0.1 are
  // halved to 0.15 and 0.05. The current entry is scaled too, so its weight is set afterwards.
  for (Playing& entry : playing) entry.weight *= (1 - current) / others;
  playing.back().weight = current;
}

void AnimatorLayer::CollectEvents(Parameters parameters, Calls& calls) {
  const double passes = playing.back().passes;
  // The mark moves even if nothing is collected, so events passed at weight 0 are not called
  // later.
  const double before = std::exchange(cuedUntil, passes);
  const AnimationClip* clip = Blend(*playing.back().state, parameters).Heavier();
  if (!clip || weight == 0) return;
  if (clip->length > 0) {
    // From pass 0.9 to 1.1 of a looping clip of 2 seconds, this searches 1.8 to 2.2 and finds a
    // cue at 0.1 in the second loop.
    CollectCues(clip->events, before * clip->length, passes * clip->length, clip->loop ? clip->length : 0,
                calls.events);
  } else if (before < 0) {
    // A clip without length calls its cues at 0 once, in the first advance after being entered at
    // its start.
    CollectCues(clip->events, -1, 0, 0, calls.events);
  }
}

bool AnimatorLayer::Allows(const Transition& transition, Parameters parameters) const {
  return std::all_of(transition.conditions.begin(), transition.conditions.end(), [&](const auto& condition) {
    if (condition.test != Test::Done) return Holds(condition.test, parameters[condition.parameter], condition.value);
    // Measured in seconds, like the events, so that one at the very end is never missed.
    const double length = Blend(*playing.back().state, parameters).Length();
    // Passes count on through loops, so for a looping state this keeps holding after the first
    // pass.
    return Time::HasReached(playing.back().passes * length, length);
  });
}

const Transition* AnimatorLayer::ChooseTransition(const AnimatorController& controller, Parameters parameters) const {
  // The first transition allowed wins, so the order in the controller decides between several.
  const State* current = playing.back().state;
  for (const Transition& transition : definition->fromAnyState) {
    if (!Allows(transition, parameters)) continue;
    // Only a trigger starts the current state over: a lasting condition would do so in every frame.
    if (&definition->states[transition.to] != current || UsesTrigger(transition, controller)) return &transition;
  }
  for (const Transition& transition : current->transitions) {
    if (Allows(transition, parameters)) return &transition;
  }
  return nullptr;
}

void AnimatorLayer::Pose(Rig& rig, const Weak<SceneObject>& origin, Parameters parameters) const {
  if (weight == 0) return;
  for (const Playing& entry : playing) {
    const Blend blend(*entry.state, parameters);
    if (!blend.lower) continue;
    const auto add = [&](const Ref<AnimationClip>& clip, float share) {
      // The weights multiply: layer 0.5, state 0.8 and clip share 0.25 give 0.1.
      rig.Add(clip, origin, clip->PlaceAt(entry.passes * clip->length), weight * entry.weight * share);
    };
    add(*blend.lower, 1 - blend.amount);
    add(*blend.upper, blend.amount);
  }
  rig.EndLayer();
}

AnimatorStateInfo AnimatorLayer::CurrentState(Parameters parameters) const {
  const Playing& current = playing.back();
  const Blend blend(*current.state, parameters);
  const float speed = SpeedOf(*current.state, parameters);
  // At speed 0 a pass never ends, so its length is given as infinite instead of dividing by zero.
  return {current.state->name, speed > 0 ? blend.Length() / speed : Math::kInfinity, static_cast<float>(current.passes),
          blend.Heavier() && blend.Heavier()->loop};
}

}  // namespace pelluna
