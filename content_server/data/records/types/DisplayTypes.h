#pragma once

namespace pelluna::cms {

/// How an editor shows a property. The numbers are stored.
enum class DisplayTypes {
  /// Every update writes the current time into it.
  Hidden = 0,
  TextBox = 1,
  CheckBox = 2,
  Label = 3,
  RadioButton = 4,
  TextArea = 5,
  DropDownList = 6,
  ListBox = 7,
  NumericBox = 8,
  DateTimePicker = 9,
  NumericBoxDecimal = 10,
  ReadOnlyCheckBox = 11,
  YYMMTextBox = 12,
  /// Its options depend on the value of an AutoPostBackDropDownList.
  DependentDropDownList = 13,
  AutoPostBackDropDownList = 14,
  TextBoxWithPopUp = 15,
  Hyperlink = 16,
  TextWithRegexValidation = 17,
};

}  // namespace pelluna::cms
