#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/Json.h"

namespace pelluna {

/// Analytics events, one JSON object a line in the profile's data folder: {"time", "event", "parameters"}. Nothing is
/// sent anywhere. A full file is set aside once, so the two stay below about 4 MB.
class AnalyticsFile {
 public:
  /// A failure to write is only logged.
  static void Record(std::string_view event, const Json& parameters = Json::Object());
  /// The events in the current file, oldest first.
  static std::vector<Json> Read();
  static std::string Path();
};

}  // namespace pelluna
