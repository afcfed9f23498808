#pragma once

#include <functional>
#include <string>

namespace pelluna {

/// The desktop's clipboard while there is a window, otherwise one private to the program.
class Clipboard {
 public:
  struct Backend {
    std::function<std::string()> read;
    std::function<void(const std::string&)> write;
  };

  static std::string Text();
  static void SetText(const std::string& text);
  /// An empty backend goes back to the private clipboard.
  static void SetBackend(Backend backend);
};

}  // namespace pelluna
