/*
 * Builds an AnimatorController from a content value. Parameters and declared triggers are read
 * first, since conditions in the states look them up by name; then come the base layer and any
 * further layers. In each layer the states are all created before any is filled in, so that a
 * transition can lead to a state written further down. ReadTransitions hands its texts to
 * AddTransitions, which cuts them into conditions for ReadCondition, and that may add triggers to
 * the controller as it goes. Mistakes are reported through Fail on the value at hand.
 */
#include <algorithm>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/assets/ClipReader.h"
#include "engine/assets/AssetKind.h"

namespace pelluna {
namespace {

using Condition = AnimatorController::Condition;
using State = AnimatorController::State;
using Transition = AnimatorController::Transition;
using Test = Condition::Test;

constexpr float kDefaultFade = 0.15f;

// Empty pieces are dropped, so extra separators do no harm: "Speed  > 1" split at " " still gives
// three words. The pieces are views into `text` and must not outlive its characters.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    // Without another separator `find` gives npos, which the minimum turns into the rest of the
    // text; the minimum below likewise keeps the last cut within bounds.
    const size_t end = std::min(text.find(separator), text.size());
    if (end > 0) pieces.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + separator.size(), text.size()));
  }
  return pieces;
}

class ControllerReader {
 public:
  ControllerReader(AnimatorController& controller, AssetContext& context) : controller(controller), context(context) {}

  void Read(const ContentValue& value) {
    value.AllowKeys({"parameters", "triggers", "fade", "states", "layers"});
    // Has to come before the layers, whose states start out with this fade.
    fade = value.Get("fade", kDefaultFade);
    if (const ContentValue* parameters = value.Find("parameters")) {
      for (const ContentValue& entry : parameters->AsMap()) {
        // A value that is not a number is read as a bool and kept as 1 or 0, which is what lets a
        // bare name in a condition test it against 0.
        controller.parameters.push_back({entry.key, entry.IsNumber() ? entry.AsFloat() : entry.AsBool()});
      }
    }
    if (const ContentValue* triggers = value.Find("triggers")) {
      // A name that is already a parameter is left as it is.
      for (const ContentValue& name : OneOrMore(*triggers)) ParameterOrTrigger(name.AsText());
    }
    ReadLayer("Base", 1, value["states"]);
    if (const ContentValue* layers = value.Find("layers")) {
      for (const ContentValue& layer : layers->AsMap()) {
        layer.AllowKeys({"weight", "states"});
        ReadLayer(layer.key, Math::Clamp01(layer.Get("weight", 1.0f)), layer["states"]);
      }
    }
  }

 private:
  void ReadLayer(const String& name, float weight, const ContentValue& states) {
    // The reference stays good because no layer is added while this one is being read.
    AnimatorController::Layer& layer = controller.layers.emplace_back();
    layer.name = name;
    layer.weight = weight;
    // Creating every state here also fixes the vector's size, so the references into
    // `layer.states` taken below are not moved from under their users.
    for (const ContentValue& entry : states.AsMap()) layer.states.push_back({.name = entry.key, .fade = fade});
    if (layer.states.empty()) states.Fail("A layer needs at least one state");

    // Both loops walk the same map, so the index pairs each entry with the state made from it.
    int index = 0;
    for (const ContentValue& entry : states.AsMap()) {
      if (entry.IsText()) layer.states[index].motions.push_back({0, ReadClip(entry)});
      if (entry.IsList()) entry.Fail("A state is the path of a clip, or a map");
      if (entry.IsMap()) {
        ReadState(entry, layer.states[index]);
        ReadTransitions(entry, layer, index);
      }
      ++index;
    }
  }

  void ReadState(const ContentValue& value, State& state) const {
    value.AllowKeys({"clip", "blend", "clips", "speed", "fade", "on", "to", "then", "onEnter", "onExit"});
    if (const ContentValue* blend = value.Find("blend")) {
      state.blendParameter = Parameter(*blend);
      for (const ContentValue& entry : value["clips"].AsMap())
        state.motions.push_back({NumberKey(entry), ReadClip(entry)});
      // Leaves the thresholds ascending whatever order the clips are written in; clips with equal
      // thresholds keep their written order.
      std::stable_sort(state.motions.begin(), state.motions.end(),
                       [](auto& a, auto& b) { return a.threshold < b.threshold; });
    } else if (const ContentValue* clips = value.Find("clips")) {
      clips->Fail("Several clips need a parameter to blend by");
    } else if (const ContentValue* clip = value.Find("clip")) {
      state.motions.push_back({0, ReadClip(*clip)});
    }
    if (const ContentValue* speed = value.Find("speed")) {
      if (speed->IsNumber()) {
        state.speed = speed->AsFloat();
      } else {
        state.speedParameter = Parameter(*speed);
      }
    }
    // The state already holds the controller's fade, which thus remains when the key is absent.
    state.fade = value.Get("fade", state.fade);
    state.onEnter = value.Get("onEnter", String());
    state.onExit = value.Get("onExit", String());
  }

  // `on` lists ways into this state from any state of the layer, `to` lists ways out of it by
  // target, and `then` is a way out under the same condition as the word "done". `then` is added
  // last, behind the transitions of `to`.
  void ReadTransitions(const ContentValue& value, AnimatorController::Layer& layer, int index) {
    const auto stateNamed = [&](const ContentValue& name) {
      const int found = layer.FindState(name.AsText());
      if (found < 0) name.Fail(fmt::format("There is no state '{}' in this layer", name.AsText()));
      return found;
    };
    std::vector<Transition>& own = layer.states[index].transitions;
    if (const ContentValue* on = value.Find("on")) AddTransitions(layer.fromAnyState, index, *on);
    if (const ContentValue* to = value.Find("to")) {
      // The target's name is the entry's key, so it is wrapped as a value for the lookup, while
      // the entry itself holds the conditions.
      for (const ContentValue& entry : to->AsMap()) AddTransitions(own, stateNamed(entry.WithText(entry.key)), entry);
    }
    if (const ContentValue* then = value.Find("then")) own.push_back({stateNamed(*then), {Condition()}});
  }

  // Each item of a list becomes a transition of its own, and " and " joins conditions within one.
  // ["Speed > 1 and Grounded", "Jump"] gives two transitions to the same state, the first with two
  // conditions.
  void AddTransitions(std::vector<Transition>& transitions, int to, const ContentValue& alternatives) {
    for (const ContentValue& alternative : OneOrMore(alternatives)) {
      Transition& transition = transitions.emplace_back(Transition{to, {}});
      for (const std::string_view text : Split(alternative.AsText(), " and ")) {
        transition.conditions.push_back(ReadCondition(alternative.WithText(text)));
      }
    }
  }

  // Takes "done", a bare name (not 0), "not" and a name (equal to 0), or a name, a comparison and
  // a number, all parted by spaces. Only the bare name may introduce a new trigger; the other
  // forms need a parameter that is known by then.
  Condition ReadCondition(const ContentValue& value) {
    const std::vector<std::string_view> words = Split(value.AsText(), " ");
    if (words.size() == 1 && words[0] == "done") return {};
    // Keeps "Speed>1", a single word for want of spaces, from becoming a trigger of that name; it
    // falls through to the failure below.
    if (words.size() == 1 && words[0].find_first_of("<>=!") == std::string_view::npos) {
      return {Test::NotEqual, ParameterOrTrigger(words[0]), 0};
    }
    if (words.size() == 2 && words[0] == "not") return {Test::Equal, Parameter(value.WithText(words[1])), 0};
    if (words.size() != 3) value.Fail(fmt::format("'{}' is not a condition such as 'Speed > 1'", value.AsText()));
    constexpr Test kTests[] = {Test::Equal, Test::NotEqual, Test::Less, Test::AtMost, Test::Greater, Test::AtLeast};
    // The choice's position indexes kTests, so both lists must keep the same order: in "Speed >=
    // 2" the sign is choice 5, which is Test::AtLeast.
    return {kTests[value.WithText(words[1]).AsChoice({"==", "!=", "<", "<=", ">", ">="})],
            Parameter(value.WithText(words[0])), value.WithText(words[2]).AsFloat()};
  }

  int Parameter(const ContentValue& name) const {
    const int index = controller.FindParameter(name.AsText());
    if (index < 0) name.Fail(fmt::format("There is no parameter '{}'", name.AsText()));
    return index;
  }

  // Looks the name up again after adding it, so the index is right whether it was there before or
  // not.
  int ParameterOrTrigger(std::string_view name) {
    if (controller.FindParameter(name) < 0) controller.parameters.push_back({name, 0, true});
    return controller.FindParameter(name);
  }

  // Never hands on a null clip, so each motion added by this reader has one.
  Ref<AnimationClip> ReadClip(const ContentValue& value) const {
    Ref<AnimationClip> clip = context.Load<AnimationClip>(value);
    if (!clip) value.Fail("A clip is missing here");
    return clip;
  }

  AnimatorController& controller;
  AssetContext& context;
  float fade = kDefaultFade;
};

Ref<Asset> ReadController(const ContentValue& value, AssetContext& context) {
  const auto controller = New<AnimatorController>();
  ControllerReader(*controller, context).Read(value);
  return controller;
}

// ReadController is local to this file, and this entry is how the asset system gets hold of it.
const AssetKindRegistration kControllers({.name = "controller",
                                          .type = typeid(AnimatorController),
                                          .extensions = {".controller.yaml"},
                                          .fromValue = &ReadController});

}  // namespace
}  // namespace pelluna
