#pragma once

#include <optional>

#include "client/shell/dialogs/SystemMessageController.h"
#include "core/time/DateTime.h"

namespace pelluna {

class DropDown;
class VerticalScrollSnap;

/// The system message that asks for a birth date, with wheels for fingers or drop-down lists for a mouse.
class SystemConfirmBirthMessageController : public SystemMessageController {
 public:
  static void Describe(Type<SystemConfirmBirthMessageController>& type);

  /// None when the choices form no date. Read it in the message's callback, while the dialog still exists.
  std::optional<DateTime> InputDate() const;

  void Start() override;

 private:
  void Dropdown_OnValueChanged();
  void Scroll_OnValueChanged(Weak<VerticalScrollSnap> wheel);
  void UpdateDays(std::optional<int> year = {}, std::optional<int> month = {});
  void UpdateMonths();
  void UpdateYears();

  // Each is 0 while it is not chosen.
  int ChosenDay() const;
  int ChosenMonth() const;
  int ChosenYear() const;

  int backTrackYears = 100;
  Weak<SceneObject> desktopContainer;
  Weak<DropDown> dayDropdown;
  Weak<DropDown> monthDropdown;
  Weak<DropDown> yearDropdown;
  Weak<SceneObject> mobileContainer;
  Weak<VerticalScrollSnap> dayScroll;
  Weak<VerticalScrollSnap> monthScroll;
  Weak<VerticalScrollSnap> yearScroll;
  Weak<SceneObject> dayTemplate;
  Weak<SceneObject> monthTemplate;
  Weak<SceneObject> yearTemplate;
  /// The wheels are also used on any device that is mobile.
  bool isMobile = false;
  /// The day wheel has been filled.
  bool setup = false;
  int newestYear = 0;
};

}  // namespace pelluna
