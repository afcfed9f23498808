/*
 * Appends each event as one line of JSON to a file in the profile, and parses the lines back on
 * request. Record does its size check, the move and the append under one lock.
 */
#include "engine/platform/AnalyticsFile.h"

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"
#include "core/system/FileLock.h"
#include "core/system/Files.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"
#include "engine/platform/Profile.h"

namespace pelluna {

void AnalyticsFile::Record(std::string_view event, const Json& parameters) {
  constexpr int64_t kFullSize = 2 << 20;
  Json line;
  line.Set("time", Clock::UtcNow().ToIsoString() + 'Z').Set("event", event).Set("parameters", parameters);
  try {
    const std::string path = Path();
    // Another copy of the game on the same profile may be setting the full file aside at the same moment.
    const FileLock lock(path + ".lock");
    // The size is checked before the append, so the line that takes the file past 2,097,152 bytes
    // still goes in, and the next event starts a new file.
    if (Files::Exists(path) && Files::Size(path) >= kFullSize) Files::Move(path, path + ".old");
    Files::AppendText(path, line.ToString() + '\n');
  } catch (const IoError& error) {
    Log::Error("The analytics event {} was not recorded: {}", event, error.what());
  }
}

std::vector<Json> AnalyticsFile::Read() {
  // A file that cannot be read counts as empty and gives no events.
  return Text::Lines(Files::TryReadText(Path()).value_or("")).Select(Json::Parse).ToVector();
}

std::string AnalyticsFile::Path() { return Files::Join(Profile::DataFolder(), "analytics.jsonl"); }

}  // namespace pelluna
