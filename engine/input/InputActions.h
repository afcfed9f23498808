#pragma once

#include <vector>

#include "core/object/Event.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// Where an action is: it has started when one of its keys or buttons went down, and has been performed at once after
/// that, since its bindings are plain buttons. It is cancelled when the last of them is let go, or when its
/// InputActions is switched off while it is held.
PELLUNA_ENUM(ActionPhase, Waiting, Started, Performed, Canceled);

/// One named action and what works it: any of its keys and mouse buttons.
struct InputAction {
  static void Describe(Type<InputAction>& type);

  String name;
  std::vector<Key> keys;
  std::vector<MouseButton> mouseButtons;
};

/// What an InputActions tells of one of its actions.
struct ActionChange {
  String action;
  ActionPhase phase = ActionPhase::Waiting;
};

/// Named actions that game code hears of by phase instead of reading keys. The changes come in the frame's input step,
/// before any Update hook.
class InputActions : public Component {
 public:
  static void Describe(Type<InputActions>& type);

  const std::vector<InputAction>& Actions() const { return actions; }
  /// Cancels any of the old ones that is held.
  void SetActions(std::vector<InputAction> value);
  /// Waiting for one that is not held or does not exist; Performed for one that is held.
  ActionPhase Phase(std::string_view action) const;

  void OnEnable() override;
  void OnDisable() override;

  Event<const ActionChange&> changed;

 private:
  static void PollAll();
  void Poll();
  void CancelHeld();
  static bool IsHeld(const InputAction& action);

  static const bool kSystem;

  std::vector<InputAction> actions;
  /// One a held action.
  std::vector<String> held;
};

}  // namespace pelluna
