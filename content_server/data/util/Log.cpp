/*
 * Writes log lines to the console, a file, a list in memory and any added sinks. The settings live
 * in one state behind a mutex; Write works on a snapshot of it, so slow output does not hold the
 * lock. Config reads the types and path from the settings and then switches the destinations
 * through SetDests.
 */
#include "content_server/data/util/Log.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <thread>

#include "content_server/data/util/Config.h"
#include "content_server/data/util/ContentError.h"
#include "content_server/data/util/Util.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"

namespace pelluna::cms {
namespace {

// Indexed by the type's value: 1 gives I, 4 gives E, and a mixture such as 3 gives a question
// mark.
constexpr std::string_view kTypeChar = "?IW?E???A???????R???????????????T";
// With the delay below, this gives up after about two seconds.
constexpr int kFileTries = 200;
constexpr std::chrono::milliseconds kFileDelay(10);
constexpr std::string_view kLineBreaks = "\r\n";

/// The n-th name stands for bit n.
int ParseBits(std::string_view list, std::initializer_list<std::string_view> names, std::string_view kind) {
  // With the names of SetTypes, "info, Error" sets bits 0 and 2, which makes 5. Case and
  // surrounding spaces do not matter.
  int bits = 0;
  for (const String& item : Text::Split(list, ',')) {
    const auto name = std::find(names.begin(), names.end(), Text::ToLower(Text::Trim(item)));
    if (name == names.end()) throw Error("Invalid {}: {}", kind, item);
    bits |= 1 << (name - names.begin());
  }
  return bits;
}

std::FILE* OpenForAppending(const std::string& path) {
  for (int attempt = 1;; ++attempt) {
    if (std::FILE* file = std::fopen(path.c_str(), "ae")) return file;
    // Kept at once, because the calls below may change errno.
    const int reason = errno;
    std::error_code ignored;
    // These reasons do not pass by waiting. Appending would have created a missing file, so if
    // there is still none after the first try, the path itself is the trouble.
    const bool isLasting = reason == EACCES || reason == EPERM || reason == EROFS || reason == EISDIR ||
                           (attempt == 1 && !std::filesystem::exists(path, ignored));
    if (isLasting || attempt == kFileTries)
      throw IoError("Cannot open {}: {}", path, std::generic_category().message(reason));
    std::this_thread::sleep_for(kFileDelay);
  }
}

void AppendToFile(const std::string& path, const std::string& text) {
  std::FILE* file = OpenForAppending(path);
  // Unbuffered, a line is one write, and those of two threads cannot mix.
  std::setvbuf(file, nullptr, _IONBF, 0);
  const bool isWritten = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // fclose stands first in the condition so that the file is closed even after a short write.
  if (std::fclose(file) != 0 || !isWritten) throw IoError("Cannot write {}", path);
}

}  // namespace

Log& Log::G() {
  static Log log;
  return log;
}

Log::State Log::Snapshot() const {
  const std::lock_guard lock(mutex);
  // The copy shares the memory list with the log through its pointer, so lines added through a
  // snapshot show up in Entries.
  return state;
}

int Log::Config(int destinations) {
  // Only destinations that are not on yet take their types from the settings; the others keep what
  // they have.
  const int switchedOn = destinations & ~Snapshot().destinations;
  if (switchedOn & kConsole) SetTypesFromSetting(kConsole, "log.console");
  if (switchedOn & kMemory) SetTypesFromSetting(kMemory, "log.memory");
  if (const std::string name = util::Config::GetString("log.name"); (switchedOn & kFile) && !name.empty()) {
    // The path must be set before SetDests below, which drops the file destination while there is
    // no path.
    SetFile(Util::JoinPath(util::Config::GetString("log.path"), name));
    SetTypesFromSetting(kFile, "log.file");
  }
  return SetDests(destinations);
}

void Log::SetTypesFromSetting(int destination, std::string_view key) {
  // An empty setting leaves the present types alone.
  if (const std::string types = util::Config::GetString(key); !types.empty()) SetTypes(destination, types);
}

int Log::SetDests(int destinations) {
  const std::lock_guard lock(mutex);
  if (!(destinations & kMemory)) {
    state.memory = nullptr;
  } else if (!state.memory) {
    // Made only when there is none, so switching other destinations keeps the lines gathered so
    // far.
    state.memory = std::make_shared<MemoryList>();
  }
  // The result can be less than what was asked for: without a path the file bit is cleared.
  return state.destinations = state.path.empty() ? destinations & ~kFile : destinations;
}

void Log::SetFile(std::string_view path, int mode) {
  if (mode != kSole && mode != kDaily) throw ArgumentError("Bad value");
  const std::lock_guard lock(mutex);
  state.path = Util::JoinPath("", path);
  state.fileMode = mode;
}

std::string Log::State::FileAt(DateTime time) const {
  return fileMode == kDaily ? fmt::format("{}{}.log", path, time.ToString("yyyyMMdd")) : path;
}

std::string Log::GetFile() const { return GetFile(Clock::Now()); }
std::string Log::GetFile(DateTime time) const { return Snapshot().FileAt(time); }
int Log::GetFileMode() const { return Snapshot().fileMode; }

void Log::SetTypes(int destinations, int types) {
  const std::lock_guard lock(mutex);
  if (destinations & kConsole) state.consoleTypes = types;
  if (destinations & kFile) state.fileTypes = types;
  if (destinations & kMemory) state.memoryTypes = types;
}

void Log::SetTypes(int destinations, std::string_view types) {
  SetTypes(destinations, ParseBits(types, {"info", "warning", "error", "audit", "auditrej", "track"}, "type"));
}

void Log::SetTypes(std::string_view destinations, std::string_view types) {
  SetTypes(ParseBits(destinations, {"console", "debug", "file", "memory"}, "destination"), types);
}

void Log::SetLogID(LogID id) {
  const std::lock_guard lock(mutex);
  state.id = std::move(id);
}

int Log::AddSink(LogSink sink) {
  const std::lock_guard lock(mutex);
  // Handles count upwards and are not reused, so an old handle cannot remove a newer sink.
  state.sinks.emplace_back(++lastSinkHandle, std::move(sink));
  return lastSinkHandle;
}

void Log::RemoveSink(int handle) {
  const std::lock_guard lock(mutex);
  // A Write that took its snapshot earlier may still call the sink after this returns.
  std::erase_if(state.sinks, [&](const auto& sink) { return sink.first == handle; });
}

std::vector<std::string> Log::Entries() const {
  const auto memory = Snapshot().memory;
  if (!memory) return {};
  // The list has a lock of its own, because snapshots reach it without holding the log's.
  const std::lock_guard lock(memory->mutex);
  return memory->lines;
}

void Log::Write(int type, std::string_view message) {
  const State current = Snapshot();
  // The same time serves the line and the file name, so a line written around midnight lands in
  // the file of its own day.
  const DateTime time = Clock::Now();
  // Keeps the index into kTypeChar in range. Type 0 matches no destination's types, so such a line
  // reaches only the sinks.
  if (type < 0 || type > kTrack) type = 0;
  const std::string line = fmt::format("{} {}:{} {}", time.ToString("yyyy-MM-dd HH:mm:ss.fff"), kTypeChar[type],
                                       current.id ? current.id() : "", message);

  if ((current.destinations & kConsole) && (type & current.consoleTypes)) fmt::print("{}\n", line);
  if ((current.destinations & kFile) && (type & current.fileTypes)) AppendToFile(current.FileAt(time), line + '\n');
  if (current.memory && (type & current.memoryTypes)) {
    const std::lock_guard lock(current.memory->mutex);
    current.memory->lines.push_back(line);
  }
  // Sinks get every line, whatever the destinations and types. No lock is held here, so a sink may
  // call the log itself.
  for (const auto& [handle, sink] : current.sinks) sink(type, line);
}

void Log::Write(const std::exception& error, int nestingLevel) {
  if (nestingLevel > 0) Write(kError, "Nested[{}]:", nestingLevel);
  // The text already includes the inner errors, and each of its lines becomes an entry.
  Lines(kError, FullTextOf(error));
}

void Log::Lines(int type, std::string_view text) {
  for (size_t start = 0; start < text.size();) {
    // Runs of line breaks count as one, so "a\r\n\r\nb" gives two entries. Without a further break
    // end is npos: substr then takes the rest, and the next search returns npos, which ends the
    // loop.
    const size_t end = text.find_first_of(kLineBreaks, start);
    Write(type, text.substr(start, end - start));
    start = text.find_first_not_of(kLineBreaks, end);
  }
}

std::unique_ptr<Log> Log::Clone() const {
  auto copy = std::make_unique<Log>();
  // Destinations, types, path and the memory list itself are shared or taken over; the id and the
  // sinks are dropped below, and the file becomes a daily one.
  copy->state = Snapshot();
  copy->state.fileMode = kDaily;
  copy->state.id = nullptr;
  copy->state.sinks.clear();
  return copy;
}

}  // namespace pelluna::cms
