/*
 * Turns numbers into English ordinals and month names.
 */
#include "client/shell/utilities/StringtUtility.h"

#include "core/time/DateTime.h"

namespace pelluna {

String StringtUtility::AddOrdinal(int number) {
  if (number == 1) return "Next";
  // 11 to 13 take "th" whatever their last digit: 112 gives "112th", but 122 gives "122nd".
  const bool isTeen = number % 100 >= 11 && number % 100 <= 13;
  switch (isTeen ? 0 : number % 10) {
    case 1: return fmt::format("{}st", number);
    case 2: return fmt::format("{}nd", number);
    case 3: return fmt::format("{}rd", number);
    default: return fmt::format("{}th", number);
  }
}

// Year and day merely complete the date.
String StringtUtility::GetMonthName(int month) { return DateTime(2000, month, 1).ToString("MMMM"); }

}  // namespace pelluna
