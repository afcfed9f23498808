/*
 * Lets the player pick one option from a list that is filled anew at each opening. Open clones the
 * item for each option, shows the list, fits it to the room on the screen and scrolls to the
 * chosen option. A clone that is switched closes the list and hands its index to SetValue.
 * SetValueSilently keeps the index in range and the caption up to date, also after the options
 * change.
 */
#include "engine/ui/controls/DropDown.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/Layouts.h"

namespace pelluna {
namespace {

/// Between the list and the control, and between the list and the edge of the screen.
constexpr float kGap = 8;

}  // namespace

PELLUNA_COMPONENT(DropDown);

void DropDown::Describe(Type<DropDown>& type) {
  type.Field("options", &DropDown::options).Field("value", &DropDown::value).Field("onChanged", &DropDown::onChanged);
  type.Field("caption", &DropDown::caption).Field("list", &DropDown::list).Field("item", &DropDown::item);
  type.Field("maxListHeight", &DropDown::maxListHeight);
  type.Operation("SetValue", &DropDown::SetValue).Operation("Close", &DropDown::Close);
}

// Closes first, since the clones of an open list would go on picking by their old indices.
void DropDown::SetOptions(std::vector<String> newOptions) {
  Close();
  options = std::move(newOptions);
  SetValueSilently(value);
}

void DropDown::AddOption(const String& option) {
  options.push_back(option);
  SetValueSilently(value);
}

void DropDown::SetValue(int index) {
  const int before = value;
  SetValueSilently(index);
  if (value != before) onChanged.Raise(value);
}

void DropDown::SetValueSilently(int index) {
  // The lower bound is applied last, so that an empty list gives 0 and not -1. With 3 options, 7
  // becomes 2.
  value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  if (caption) caption->SetText(ChosenText());
}

String DropDown::ChosenText() const { return static_cast<size_t>(value) < options.size() ? options[value] : String(); }

void DropDown::Open() {
  if (IsOpen() || !IsUsable() || !list || !item || options.empty()) return;
  // Clones of the last opening are still here, as Close only hides the list. Anything else beside
  // the item is destroyed with them.
  for (const Weak<SceneObject>& old : item->Object()->Parent()->Children()) {
    if (old != item->Object()) DestroyNow(old);
  }
  Weak<SceneObject> chosen;
  for (int index = 0; index < static_cast<int>(options.size()); ++index) {
    const Weak<SceneObject> added = AddItem(index);
    if (index == value) chosen = added;
  }
  // Active before it is scrolled: a ScrollView puts off a position set while its content is
  // inactive, and would then undo the Reveal.
  list->SetActive(true);
  PlaceList();
  if (const Weak<ScrollView> scroll = list->FindInChildren<ScrollView>()) {
    scroll->SetVerticalPosition(1);
    scroll->Reveal(*UiRect::Of(chosen));
  }
}

Weak<SceneObject> DropDown::AddItem(int index) {
  const Weak<Toggle> toggle = Instantiate(item, item->Object()->Parent());
  toggle->Object()->SetName(options[index]);
  toggle->Object()->SetActive(true);
  toggle->FindInChildren<Label>(Inactive::Include)->SetText(options[index]);
  toggle->SetOnSilently(index == value);
  // The new state is ignored: the chosen clone starts switched on, and switching it off must close
  // the list as well.
  toggle->onChanged.Add(this, [this, index](bool) {
    Close();
    SetValue(index);
  });
  return toggle->Object();
}

void DropDown::PlaceList() const {
  const Rect onScreen = GetRect().ScreenArea();
  const float unitsPerPixel = onScreen.height > 0 ? GetRect().Height() / onScreen.height : 1;
  const float below = onScreen.y * unitsPerPixel - 2 * kGap;
  const float above = (Screen::Size().y - onScreen.YMax()) * unitsPerPixel - 2 * kGap;

  UiRect& box = *UiRect::Of(list);
  Layouts::Flush();
  const UiRect& items = *item->GetRect().ParentRect();
  const float frame = box.Height() - items.ParentRect()->Height();
  const float height = std::min(Layouts::ContentHeight(items, items.Width()) + frame, maxListHeight);
  // A height of 300 with 200 below and 250 above opens upward, cut to 250. With only 180 above it
  // opens below, cut to 200.
  const bool upward = height > below && above > below;
  box.SetAnchors({0, upward ? 1.0f : 0.0f}, {1, upward ? 1.0f : 0.0f});
  box.SetPivot({0.5f, upward ? 0.0f : 1.0f});
  box.SetAnchoredPosition({0, upward ? kGap : -kGap});
  box.SetHeight(std::min(height, upward ? above : below));
}

void DropDown::Close() {
  if (list) list->SetActive(false);
}

void DropDown::OnEnable() {
  Control::OnEnable();
  SetValueSilently(value);
}

void DropDown::OnDisable() {
  Control::OnDisable();
  Close();
}

}  // namespace pelluna
