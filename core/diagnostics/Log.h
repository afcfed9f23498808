#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace pelluna {

/// The program's log, on standard error. Safe on any thread. The environment variable PELLUNA_LOG (debug, info,
/// warning, error or off) overrides the level. Outside text goes in an argument: `Log::Info("{}", text)`.
class Log {
 public:
  enum class Level { Debug, Info, Warning, Error, Off };

  /// Receives every line, whatever the level, for as long as it lives.
  class Listener {
   public:
    explicit Listener(std::function<void(Level, std::string_view)> receive);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

   private:
    friend class Log;
    std::function<void(Level, std::string_view)> receive;
  };

  template <class... Args>
  static void Debug(fmt::format_string<const Args&...> format, const Args&... args) {
    Format(Level::Debug, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Info(fmt::format_string<const Args&...> format, const Args&... args) {
    Format(Level::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<const Args&...> format, const Args&... args) {
    Format(Level::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<const Args&...> format, const Args&... args) {
    Format(Level::Error, format, fmt::make_format_args(args...));
  }

  static void Write(Level level, std::string_view line);

  /// Lines below this level are not printed.
  static void SetLevel(Level level);

 private:
  static void Format(Level level, fmt::string_view format, fmt::format_args args);
};

}  // namespace pelluna
