#pragma once

#include <memory>
#include <string>
#include <utility>

namespace pelluna {

/// The desktop window. While it lives, it feeds Input, sizes Screen, backs the Clipboard, shows the
/// Cursor and is what Graphics draws into.
class Window {
 public:
  struct Options {
    std::string title = "Pelluna";
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
  };

  /// Throws IoError when there is no display, or no OpenGL ES 3 on it.
  explicit Window(const Options& options);
  ~Window();

  /// Posts what has happened since the last call. A request to close goes to World::RequestQuit.
  /// Without `takeInput`, keys and pointers are ignored.
  void PollEvents(bool takeInput = true);
  /// Draws the world as it is now and shows it.
  void Show();
  void Resize(int width, int height);

  /// The size that is asked for, made smaller in proportion where it would not fit on a display of that size.
  static std::pair<int, int> FitWithin(int width, int height, int displayWidth, int displayHeight);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace pelluna
