#pragma once

#include <map>
#include <vector>

#include "core/time/TimeSpan.h"
#include "protocol/model/PlxOID.h"

namespace pelluna::sandbox {

/// When something comes due for each of a set of players or instances, by the monotonic clock.
using Timetable = std::map<PlxOID, TimeSpan>;

/// Takes out of a timetable the entries whose time has come, before anything acts on them, which may change it.
std::vector<PlxOID> TakeDue(Timetable& timetable);

}  // namespace pelluna::sandbox
