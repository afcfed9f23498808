/*
 * Checks every entry against a single reading of the clock, as the map is ordered by id and not by
 * time.
 */
#include "sandbox/server/Timetable.h"

#include "core/time/Clock.h"

namespace pelluna::sandbox {

std::vector<PlxOID> TakeDue(Timetable& timetable) {
  const TimeSpan now = Clock::Monotonic();
  std::vector<PlxOID> due;
  for (auto entry = timetable.begin(); entry != timetable.end();) {
    if (entry->second > now) {
      ++entry;
      continue;
    }
    due.push_back(entry->first);
    entry = timetable.erase(entry);
  }
  return due;
}

}  // namespace pelluna::sandbox
