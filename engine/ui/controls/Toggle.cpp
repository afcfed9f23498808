/*
 * Holds an on or off state that a click flips, and settles with the group which toggle stays on.
 * Set decides whether a change may happen and turns the others off first; Take then stores, shows
 * and announces it. JoinGroup settles the same when a toggle is enabled or changes group.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/ui/controls/ToggleGroup.h"

namespace pelluna {

PELLUNA_COMPONENT(Toggle);

void Toggle::Describe(Type<Toggle>& type) {
  type.Field("on", &Toggle::on).Field("onChanged", &Toggle::onChanged).Field("group", &Toggle::group);
  type.Field("shownWhenOn", &Toggle::shownWhenOn).Field("shownWhenOff", &Toggle::shownWhenOff);
  type.Operation("SetOn", &Toggle::SetOn);
}

Weak<ToggleGroup> Toggle::Group() const {
  if (group || !Object() || !Object()->Parent()) return group;
  return Object()->Parent()->GetComponent<ToggleGroup>();
}

void Toggle::SetGroup(const Weak<ToggleGroup>& value) {
  group = value;
  if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::Set(bool value, bool notify) {
  if (value == on) return;
  const Weak<ToggleGroup> own = Group();
  if (own && own->IsEnabled()) {
    if (!value && !own->AllowsNone() && IsActiveAndEnabled()) return;
    own->Join(this);
    // Set before the others are told, so that a listener that turns on another toggle finds this
    // one on and turns it off. That ends the loop and shows in the test after it.
    on = value;
    for (const Weak<Toggle>& other : own->Toggles()) {
      if (value && on && other && other != this && other->on) other->Take(false, notify);
    }
    if (on != value) return;  // A listener has chosen another.
  }
  Take(value, notify);
}

void Toggle::Take(bool value, bool notify) {
  on = value;
  ShowValue();
  if (notify) onChanged.Raise(value);
}

void Toggle::ShowValue() const {
  if (shownWhenOn) shownWhenOn->SetActive(on);
  if (shownWhenOff) shownWhenOff->SetActive(!on);
}

void Toggle::JoinGroup() {
  const Weak<ToggleGroup> own = Group();
  if (!own) return;
  own->Join(this);
  if (!on || !own->IsEnabled()) return;
  for (const Weak<Toggle>& other : own->Toggles()) {
    // The newcomer wins: toggles that were on before it go off, with their events.
    if (other && other != this && other->on) other->Take(false, true);
  }
}

void Toggle::OnEnable() {
  Control::OnEnable();
  JoinGroup();
  ShowValue();
}

void Toggle::OnParentChanged() {
  if (const Weak<ToggleGroup> own = Group()) own->Join(this);
}

void Toggle::OnPointerClick(const Ref<PointerEvent>&) {
  if (IsUsable()) SetOn(!on);
}

}  // namespace pelluna
