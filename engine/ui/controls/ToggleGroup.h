#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pelluna {

class Toggle;

/// Keeps at most one of its toggles on: those among its children, and those that name it.
class ToggleGroup final : public Component {
 public:
  static void Describe(Type<ToggleGroup>& type);

  /// Whether the toggle that is on can be switched off by itself.
  bool AllowsNone() const { return allowNone; }
  void SetAllowNone(bool value) { allowNone = value; }

  std::vector<Weak<Toggle>> Toggles() const;
  /// The one that is on, if any.
  Weak<Toggle> Chosen() const;
  void SetAllOff();

 private:
  friend class Toggle;

  void Join(const Weak<Toggle>& toggle);

  bool allowNone = false;
  /// Some may have left or be gone.
  std::vector<Weak<Toggle>> joined;
};

}  // namespace pelluna
