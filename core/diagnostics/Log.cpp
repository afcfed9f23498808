#include "core/diagnostics/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

#if __has_feature(address_sanitizer)
// Outside libraries that lose allocations of their own, on threads or in frames that a disabler cannot reach: Pango
// and Fontconfig behind the text in drawings, the Mesa drivers, and the speech recogniser's grammar reader. It lives
// here because every program logs.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libpango\nleak:_dri.so\nleak:libsphinxbase\n";
}
// A leak they hold back is theirs, not a finding: listing them at the end of every run only hides what is.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
#if __has_feature(thread_sanitizer)
// Outside libraries, built without the sanitizer, that share state with threads of their own by means that it cannot
// see: Pango starts Fontconfig on one, the Mesa drivers draw on several, GLib runs the keyring's calls on a pool, and
// PulseAudio mixes the sound.
extern "C" const char* __tsan_default_suppressions() {
  return "race:libfontconfig\nrace:libpango\nrace:_dri.so\nrace:libglib\nrace:libpulse\n";
}
#endif

namespace pelluna {
namespace {

std::optional<Log::Level> LevelFromEnvironment() {
  constexpr std::array<std::string_view, 5> kNames{"debug", "info", "warning", "error", "off"};
  const char* name = std::getenv("PELLUNA_LOG");
  for (size_t i = 0; name && i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Log::Level>(i);
  }
  return std::nullopt;
}

struct Output {
  Output() {
    logger.set_level(spdlog::level::debug);
    logger.set_pattern("%H:%M:%S.%e %^%-7l%$ %v");
  }

  std::recursive_mutex mutex;
  spdlog::logger logger{"pelluna", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  std::optional<Log::Level> forcedLevel = LevelFromEnvironment();
  Log::Level level = Log::Level::Info;
  std::vector<const Log::Listener*> listeners;
};

// Never destroyed: destructors of other statics may still log.
Output& TheOutput() {
  static auto* output = new Output;
  return *output;
}

}  // namespace

Log::Listener::Listener(std::function<void(Level, std::string_view)> receive) : receive(std::move(receive)) {
  std::lock_guard lock(TheOutput().mutex);
  TheOutput().listeners.push_back(this);
}

Log::Listener::~Listener() {
  std::lock_guard lock(TheOutput().mutex);
  std::erase(TheOutput().listeners, this);
}

void Log::Write(Level level, std::string_view line) {
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                               spdlog::level::off};
  Output& output = TheOutput();
  std::lock_guard lock(output.mutex);
  for (const Listener* listener : output.listeners) listener->receive(level, line);
  if (level >= output.forcedLevel.value_or(output.level)) {
    output.logger.log(kLevels[static_cast<size_t>(level)], spdlog::string_view_t(line.data(), line.size()));
  }
}

void Log::SetLevel(Level level) {
  std::lock_guard lock(TheOutput().mutex);
  TheOutput().level = level;
}

void Log::Format(Level level, fmt::string_view format, fmt::format_args args) {
  Write(level, fmt::vformat(format, args));
}

}  // namespace pelluna
