/*
 * Collects a day, month and year through either drop-down lists or scroll wheels, and enables the
 * OK button once a choice has been made. Start settles which set is used, fills it and only then
 * listens for changes. A change of month or year flows back into the day control, so that it
 * offers the right number of days. Lists and wheels number their entries differently, and the
 * Chosen methods hide that difference from the rest of the code.
 */
#include "client/account/login/SystemConfirmBirthMessageController.h"

#include "client/shell/scrolling/VerticalScrollSnap.h"
#include "client/shell/utilities/StringtUtility.h"
#include "core/diagnostics/Log.h"
#include "core/time/Clock.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/DropDown.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna {
namespace {

constexpr int kLongestMonth = 31;
constexpr int kLeapYear = 2000;

// Numbers(2020, 3, -1) gives "2020", "2019", "2018".
std::vector<String> Numbers(int first, int count, int step) {
  std::vector<String> texts;
  for (int index = 0; index < count; ++index) texts.push_back(std::to_string(first + index * step));
  return texts;
}

// The prompt takes index 0, so entry 1 is the first real choice and a value of 0 means that
// nothing has been chosen.
void FillList(DropDown& list, const String& prompt, std::vector<String> texts) {
  texts.insert(texts.begin(), prompt);
  list.SetOptions(std::move(texts));
}

void FillWheel(VerticalScrollSnap& wheel, const Weak<SceneObject>& item, const std::vector<String>& texts) {
  const Weak<SceneObject> content = wheel.Content()->Object();
  // The old items must be gone at once, because UpdateDays reads a day from an item's sibling
  // index, which has to start at 0 for the new ones.
  for (const auto& old : content->Children()) DestroyNow(old);
  for (const String& text : texts) Instantiate(item, content)->FindInChildren<Label>()->SetText(text);
  wheel.UpdateContentTransformChildren();
  // Without a notification, since a change event from a wheel counts as the player's choice and
  // enables OK.
  wheel.GoToElementWithoutNotify(0, true);
}

}  // namespace

PELLUNA_COMPONENT(SystemConfirmBirthMessageController);

void SystemConfirmBirthMessageController::Describe(Type<SystemConfirmBirthMessageController>& type) {
  using Self = SystemConfirmBirthMessageController;
  type.Field("backTrackYears", &Self::backTrackYears).Field("isMobile", &Self::isMobile);
  type.Field("desktopContainer", &Self::desktopContainer).Field("dayDropdown", &Self::dayDropdown);
  type.Field("monthDropdown", &Self::monthDropdown).Field("yearDropdown", &Self::yearDropdown);
  type.Field("mobileContainer", &Self::mobileContainer).Field("dayScroll", &Self::dayScroll);
  type.Field("monthScroll", &Self::monthScroll).Field("yearScroll", &Self::yearScroll);
  type.Field("dayTemplate", &Self::dayTemplate).Field("monthTemplate", &Self::monthTemplate);
  type.Field("yearTemplate", &Self::yearTemplate);
}

void SystemConfirmBirthMessageController::Start() {
  using Self = SystemConfirmBirthMessageController;
  SystemMessageController::Start();
  isMobile = isMobile || Input::IsMobile();
  // Needed before UpdateYears, which counts down from it, and kept so that ChosenYear works from
  // the same year even if the dialog stays open over New Year.
  newestYear = Clock::Now().Year();
  desktopContainer->SetActive(!isMobile);
  mobileContainer->SetActive(isMobile);
  UpdateDays();
  UpdateMonths();
  UpdateYears();
  OKButton->SetInteractable(false);

  // Handlers are attached after the controls have been filled, so the filling itself cannot enable
  // OK.
  for (const auto& list : {dayDropdown, monthDropdown, yearDropdown})
    list->onChanged.Add(this, &Self::Dropdown_OnValueChanged);
  for (const auto& wheel : {dayScroll, monthScroll, yearScroll})
    wheel->OnValueChanged.Add(this, [this, wheel] { Scroll_OnValueChanged(wheel); });
  // The templates are switched off last, after the wheels have been filled with copies of them.
  for (const auto& item : {dayTemplate, monthTemplate, yearTemplate}) item->SetActive(false);
}

// Fits the day control to the month while keeping the day's position. With no arguments it offers
// 31 days.
void SystemConfirmBirthMessageController::UpdateDays(std::optional<int> year, std::optional<int> month) {
  // A missing year, or 0 for one not chosen, is treated as a leap year, so February offers 29 days
  // until the year is known; with 2023 it offers 28. Comparing an empty optional with 1 gives
  // false, so it is not dereferenced.
  const int days = month ? DateTime::DaysInMonth(year >= 1 ? *year : kLeapYear, *month) : kLongestMonth;
  if (!isMobile) {
    const int chosen = dayDropdown->Value();
    FillList(*dayDropdown, "Day", Numbers(1, days, 1));
    // Replacing the options must not lose the selection, and restoring it silently keeps
    // Dropdown_OnValueChanged from being entered again.
    dayDropdown->SetValueSilently(chosen);
  } else if (!std::exchange(setup, true)) {
    // Only the first call for the wheel creates items, and it creates all 31. Later calls show or
    // hide them.
    FillWheel(*dayScroll, dayTemplate, Numbers(1, kLongestMonth, 1));
  } else {
    const int chosen = dayScroll->CurrentIndexPosition();
    // Index 0 is day 1, so for a month of 30 days the item at index 30, day 31, is hidden.
    for (const auto& item : dayScroll->Content()->Object()->Children()) item->SetActive(item->SiblingIndex() < days);
    dayScroll->UpdateContentTransformChildren(chosen);
  }
}

void SystemConfirmBirthMessageController::UpdateMonths() {
  std::vector<String> names;
  for (int month = 1; month <= 12; ++month) names.push_back(StringtUtility::GetMonthName(month));
  isMobile ? FillWheel(*monthScroll, monthTemplate, names) : FillList(*monthDropdown, "Month", names);
}

// Years run backwards from the newest, so a wheel's index is the number of years to subtract. In
// the list the prompt shifts this by one. ChosenYear depends on this order.
void SystemConfirmBirthMessageController::UpdateYears() {
  if (isMobile) {
    FillWheel(*yearScroll, yearTemplate, Numbers(newestYear, backTrackYears + 1, -1));
  } else {
    FillList(*yearDropdown, "Year", Numbers(newestYear, backTrackYears, -1));
  }
}

void SystemConfirmBirthMessageController::Dropdown_OnValueChanged() {
  if (isMobile) return;
  if (ChosenMonth() > 0) UpdateDays(ChosenYear(), ChosenMonth());
  OKButton->SetInteractable(ChosenDay() > 0 && ChosenMonth() > 0 && ChosenYear() > 0);
}

void SystemConfirmBirthMessageController::Scroll_OnValueChanged(Weak<VerticalScrollSnap> wheel) {
  if (!isMobile) return;
  // Turning the day wheel does not alter the month's length, and skipping the update avoids
  // repositioning the wheel under the player's finger.
  if (wheel != dayScroll) UpdateDays(ChosenYear(), ChosenMonth());
  // A wheel has no prompt entry that stands for no choice, so one movement of any wheel is enough
  // here.
  OKButton->SetInteractable(true);
}

int SystemConfirmBirthMessageController::ChosenDay() const {
  // The wheel's first item has index 0 and needs 1 added; in the list the prompt already fills
  // index 0, so the value is the day itself.
  return isMobile ? dayScroll->CurrentIndexPosition() + 1 : dayDropdown->Value();
}

int SystemConfirmBirthMessageController::ChosenMonth() const {
  return isMobile ? monthScroll->CurrentIndexPosition() + 1 : monthDropdown->Value();
}

int SystemConfirmBirthMessageController::ChosenYear() const {
  // With 2020 as the newest year, list value 3 means 2 years back, 2018. The prompt's value 0
  // becomes -1 and is returned as 0, not chosen.
  const int yearsBack = isMobile ? yearScroll->CurrentIndexPosition() : yearDropdown->Value() - 1;
  return yearsBack < 0 ? 0 : newestYear - yearsBack;
}

std::optional<DateTime> SystemConfirmBirthMessageController::InputDate() const {
  // Also covers parts that are still 0 and a day that does not exist in its month, such as 30
  // February.
  if (DateTime::IsValidDate(ChosenYear(), ChosenMonth(), ChosenDay()))
    return DateTime(ChosenYear(), ChosenMonth(), ChosenDay());
  Log::Error("The chosen birthday is not a date");
  return std::nullopt;
}

}  // namespace pelluna
