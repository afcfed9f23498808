/*
 * Runs the layers of a controller over one shared set of parameters. Each Advance first lets the
 * layers move on and choose transitions, then poses the objects through the rig, and only then
 * sends the calls that the layers gathered. Parameters and layers are kept by index in the
 * controller's order, so both are rebuilt whenever the controller changes.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Rig.h"

namespace pelluna {

PELLUNA_COMPONENT(Animator);

Animator::Animator() : Playback(Turn::Early) {}

Animator::~Animator() = default;

void Animator::Describe(Type<Animator>& type) {
  type.Property("controller", &Animator::Controller, &Animator::SetController);
  type.Operation("SetTrigger", &Animator::SetTrigger).Operation("ResetTrigger", &Animator::ResetTrigger);
  // A member function pointer would lose the default for normalizedTime, so a lambda supplies the
  // call with one argument.
  type.Operation("Play", +[](Animator& animator, std::string_view state) { animator.Play(state); });
}

void Animator::SetController(const Ref<AnimatorController>& value) {
  if (value == controller) return;
  const Ref<AnimatorController> previous = std::exchange(controller, value);  // The old layers point into it.
  Rebind();
}

void Animator::Rebind() {
  parameters.clear();
  layers.clear();
  pendingCalls = {};
  if (controller) {
    for (const AnimatorController::Parameter& parameter : controller->parameters)
      parameters.push_back(parameter.initial);
    for (const AnimatorController::Layer& layer : controller->layers) layers.emplace_back(layer);
  }
  // The rig is given up before it is applied with nothing added, which puts the objects back to
  // rest. The next Advance makes a new one.
  if (const Ref<Rig> old = std::exchange(rig, nullptr)) old->Apply();
}

std::vector<String> Animator::ParameterNames() const {
  std::vector<String> names;
  // Without a controller there are no parameters either, so the loop never reaches the null
  // pointer.
  for (size_t index = 0; index < parameters.size(); ++index) names.push_back(controller->parameters[index].name);
  return names;
}

float Animator::GetFloat(std::string_view name) const {
  const int index = IndexOf(name);
  return index >= 0 ? parameters[index] : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  const int index = IndexOf(name);
  // NaN and infinity are dropped, since they would spread into speeds, blend amounts and the
  // passes played.
  if (index >= 0 && std::isfinite(value)) parameters[index] = value;
}

bool Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
  for (size_t layer = 0; layer < layers.size(); ++layer) {
    const int index = controller->layers[layer].FindState(state);
    if (index < 0) continue;
    // The messages of this change wait in pendingCalls until the next Advance, after the pose is
    // written.
    layers[layer].Enter(index, seconds, normalizedTime, parameters, pendingCalls);
    return true;
  }
  return false;
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
  return HasLayer(layer) ? layers[layer].CurrentState(parameters) : AnimatorStateInfo();
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (HasLayer(layer)) layers[layer].weight = Math::Clamp01(weight);
}

void Animator::Advance(float seconds) {
  if (!controller) return;
  AdvanceLayers(seconds);

  // From here on hooks and handlers run, and they may do anything to this animator.
  const AnimatorLayer::Calls calls = std::exchange(pendingCalls, {});
  if (!rig) rig = New<Rig>();
  // This reference keeps the rig alive if a hook calls Rebind, which lets go of the member.
  const Ref<Rig> posed = rig;
  for (const AnimatorLayer& layer : layers) layer.Pose(*posed, Object(), parameters);
  posed->Apply();
  for (const Cue& event : calls.events) event.Call(Object());
  for (const auto& [name, state] : calls.messages) {
    // Checked for each message, since the handler of an earlier one may have destroyed the object.
    if (Object()) Object()->SendUp(name, state);
  }
}

void Animator::AdvanceLayers(float seconds) {
  // Triggers are used up only afterwards, so that one can move several layers.
  std::vector<const AnimatorController::Transition*> taken;
  for (AnimatorLayer& layer : layers) {
    if (const auto* transition = layer.Advance(seconds, *controller, parameters, pendingCalls))
      taken.push_back(transition);
  }
  for (const AnimatorController::Transition* transition : taken) {
    for (const AnimatorController::Condition& condition : transition->conditions) {
      // Done conditions may have no parameter, hence the test for -1. Of a transition that needs a
      // trigger and a speed above 1, only the trigger goes back to 0.
      if (condition.parameter >= 0 && controller->parameters[condition.parameter].isTrigger)
        parameters[condition.parameter] = 0;
    }
  }
}

void Animator::OnDisable() {
  if (Object()->IsActive()) return;
  pendingCalls = {};
  // Unlike Rebind, this keeps the layer weights and the values of parameters that are not
  // triggers.
  for (AnimatorLayer& layer : layers) layer.Restart();
  for (size_t index = 0; index < parameters.size(); ++index) {
    if (controller->parameters[index].isTrigger) parameters[index] = 0;
  }
}

}  // namespace pelluna
