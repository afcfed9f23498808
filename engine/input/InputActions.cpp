/*
 * Turns raw keys and mouse buttons into named actions and raises an event when one changes phase.
 * Enabled components stand in a shared list, which one system walks in each frame's input step.
 * Poll compares the bindings with the names in `held`, and a difference is what raises `changed`;
 * disabling a component or replacing its actions cancels whatever is held.
 */
#include "engine/input/InputActions.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace pelluna {
namespace {

/// After the input and the pointers, so that a frame's actions see its presses.
constexpr int kSystemOrder = 200;

std::vector<Weak<InputActions>>& Enabled() {
  static std::vector<Weak<InputActions>> enabled;
  return enabled;
}

const bool kReset = World::AddReset([] { Enabled().clear(); });

}  // namespace

PELLUNA_COMPONENT(InputActions);

const bool InputActions::kSystem =
    World::AddSystem(Phase::Input, "input actions", &InputActions::PollAll, kSystemOrder);

void InputAction::Describe(Type<InputAction>& type) {
  type.Field("name", &InputAction::name).Field("keys", &InputAction::keys);
  type.Field("mouseButtons", &InputAction::mouseButtons);
}

void InputActions::Describe(Type<InputActions>& type) {
  type.Property("actions", &InputActions::Actions, &InputActions::SetActions);
}

void InputActions::SetActions(std::vector<InputAction> value) {
  CancelHeld();
  actions = std::move(value);
}

ActionPhase InputActions::Phase(std::string_view action) const {
  return std::find(held.begin(), held.end(), action) != held.end() ? ActionPhase::Performed : ActionPhase::Waiting;
}

void InputActions::OnEnable() { Enabled().push_back(this); }

void InputActions::OnDisable() {
  std::erase(Enabled(), Weak<InputActions>(this));
  CancelHeld();
}

void InputActions::PollAll() {
  // Walks a copy, since a listener may enable or disable components and so change the list.
  for (const Weak<InputActions>& actions : std::vector(Enabled())) {
    if (actions) actions->Poll();
  }
}

bool InputActions::IsHeld(const InputAction& action) {
  return std::any_of(action.keys.begin(), action.keys.end(), &Input::KeyHeld) ||
         std::any_of(action.mouseButtons.begin(), action.mouseButtons.end(),
                     [](MouseButton button) { return Input::MouseHeld(button); });
}

void InputActions::Poll() {
  // A listener may let go of this component while the loop still needs its members.
  const Ref<InputActions> keepAlive = this;
  // A copy again, as a listener may call SetActions.
  for (const InputAction& action : std::vector(actions)) {
    const bool wasHeld = Phase(action.name) == ActionPhase::Performed;
    if (IsHeld(action) == wasHeld) continue;
    if (wasHeld) {
      std::erase(held, action.name);
      changed.Raise({action.name, ActionPhase::Canceled});
    } else {
      // Noted before the events, so Phase already answers Performed while listeners hear Started.
      held.push_back(action.name);
      changed.Raise({action.name, ActionPhase::Started});
      changed.Raise({action.name, ActionPhase::Performed});
    }
    // OnDisable has already cancelled what was held; going on would start actions on a disabled
    // component.
    if (!IsActiveAndEnabled()) return;
  }
}

void InputActions::CancelHeld() {
  // Empties `held` first, so listeners find the action Waiting and a nested call cancels nothing
  // twice.
  for (const String& action : std::exchange(held, {})) changed.Raise({action, ActionPhase::Canceled});
}

}  // namespace pelluna
