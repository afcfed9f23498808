#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace pelluna {

/// The state machine that an Animator runs. It holds no state of its own, so models share it. See docs/animation.md.
class AnimatorController : public Asset {
 public:
  /// Truth values and whole numbers are kept as floats too.
  struct Parameter {
    String name;
    float initial = 0;
    bool isTrigger = false;
  };

  struct Condition {
    enum class Test { Done, Equal, NotEqual, Less, AtMost, Greater, AtLeast };

    Test test = Test::Done;
    int parameter = -1;
    float value = 0;
  };

  struct Transition {
    int to = 0;
    /// All must hold.
    std::vector<Condition> conditions;
  };

  struct Motion {
    /// The value of the state's blend parameter at which this clip plays alone.
    float threshold = 0;
    Ref<AnimationClip> clip;
  };

  struct State {
    String name;
    /// By ascending threshold. None for a state that animates nothing.
    std::vector<Motion> motions;
    int blendParameter = -1;
    float speed = 1;
    /// A parameter by which the speed is multiplied.
    int speedParameter = -1;
    /// How long the fade into this state takes.
    float fade = 0;
    /// Messages that go up from the animator's object, with the AnimatorStateInfo.
    String onEnter;
    String onExit;
    std::vector<Transition> transitions;
  };

  struct Layer {
    String name;
    float weight = 1;
    /// The layer starts in the first.
    std::vector<State> states;
    /// Tried before the current state's own.
    std::vector<Transition> fromAnyState;

    /// -1 if there is none.
    int FindState(std::string_view wanted) const { return IndexByName(states, wanted); }
  };

  int FindParameter(std::string_view wanted) const { return IndexByName(parameters, wanted); }
  int FindLayer(std::string_view wanted) const { return IndexByName(layers, wanted); }

  std::vector<Parameter> parameters;
  std::vector<Layer> layers;

 private:
  template <class Named>
  static int IndexByName(const std::vector<Named>& items, std::string_view wanted) {
    for (size_t index = 0; index < items.size(); ++index) {
      if (items[index].name == wanted) return static_cast<int>(index);
    }
    return -1;
  }
};

}  // namespace pelluna
