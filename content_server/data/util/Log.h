#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/time/DateTime.h"

namespace pelluna::cms {

/// Supplies the id that is written into each entry.
using LogID = std::function<std::string()>;
/// Receives every entry's type and line.
using LogSink = std::function<void(int type, const std::string& line)>;

/// The content server's log. It has no destination until the host gives it one. Safe for any thread.
class Log {
 public:
  enum Destination { kConsole = 1, kDebug = 2, kFile = 4, kMemory = 8 };
  enum Type { kInfo = 1, kWarning = 2, kError = 4, kAudit = 8, kAuditRej = 16, kTrack = 32 };
  enum FileMode { kSole = 1, kDaily = 2 };

  /// The process's log.
  static Log& G();

  /// Switches to these destinations, reading the "log." settings of those that are new. Returns those in effect.
  int Config(int destinations);
  /// The file is left out while there is no path. Returns the destinations in effect.
  int SetDests(int destinations);

  /// In daily mode the path is a prefix, to which the date and ".log" are added.
  void SetFile(std::string_view path, int mode = kDaily);
  std::string GetFile() const;
  std::string GetFile(DateTime time) const;
  int GetFileMode() const;

  /// Chooses the types that destinations take. As text, both are lists of names: ("console, file", "info, error").
  void SetTypes(int destinations, int types);
  void SetTypes(int destinations, std::string_view types);
  void SetTypes(std::string_view destinations, std::string_view types);

  void SetLogID(LogID id);
  /// Returns what RemoveSink takes.
  int AddSink(LogSink sink);
  void RemoveSink(int handle);
  /// The entries kept in memory.
  std::vector<std::string> Entries() const;

  void Write(int type, std::string_view message);
  void Write(std::string_view message) { Write(kTrack, message); }
  template <typename First, typename... Rest>
  void Write(int type, fmt::format_string<const First&, const Rest&...> format, const First& first,
             const Rest&... rest) {
    Write(type, fmt::vformat(format, fmt::make_format_args(first, rest...)));
  }
  template <typename First, typename... Rest>
  void Write(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Write(kTrack, fmt::vformat(format, fmt::make_format_args(first, rest...)));
  }
  /// The error's full text, as one error entry a line.
  void Write(const std::exception& error, int nestingLevel = 0);
  /// An entry for each line of the text.
  void Lines(int type, std::string_view text);

  /// A log with the same destinations, types and path and the same list in memory, in daily mode and without callbacks.
  std::unique_ptr<Log> Clone() const;

 private:
  struct MemoryList {
    std::mutex mutex;
    std::vector<std::string> lines;
  };

  struct State {
    int destinations = 0;
    int consoleTypes = -1;
    int fileTypes = -1;
    int memoryTypes = -1;
    std::string path;
    int fileMode = kDaily;
    std::shared_ptr<MemoryList> memory;
    LogID id;
    std::vector<std::pair<int, LogSink>> sinks;

    std::string FileAt(DateTime time) const;
  };

  /// Entries are written from a copy, so that callbacks may use the log.
  State Snapshot() const;
  void SetTypesFromSetting(int destination, std::string_view key);

  mutable std::mutex mutex;
  State state;
  int lastSinkHandle = 0;
};

}  // namespace pelluna::cms
