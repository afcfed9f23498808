#pragma once

#include "engine/ui/controls/Control.h"

namespace pelluna {

class ToggleGroup;

class Toggle : public Control, public PointerClickHandler {
 public:
  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return on; }
  /// In a group, the toggle that was on hears that it is off before this one hears that it is on.
  void SetOn(bool value) { Set(value, true); }
  /// Raises no event, on this toggle or on the others of its group.
  void SetOnSilently(bool value) { Set(value, false); }

  /// The one that was set, or else the one on its parent.
  Weak<ToggleGroup> Group() const;
  void SetGroup(const Weak<ToggleGroup>& value);

  void OnEnable() override;
  void OnParentChanged() override;
  void OnPointerClick(const Ref<PointerEvent>& event) override;

  BoundEvent<bool> onChanged;

 private:
  friend class ToggleGroup;

  void Set(bool value, bool notify);
  void Take(bool value, bool notify);
  void JoinGroup();
  void ShowValue() const;

  bool on = false;
  Weak<SceneObject> shownWhenOn;
  Weak<SceneObject> shownWhenOff;
  Weak<ToggleGroup> group;
};

}  // namespace pelluna
