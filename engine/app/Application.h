#pragma once

#include <string>

#include "engine/app/Window.h"

namespace pelluna {

struct ApplicationOptions {
  Window::Options window;
  std::string firstScene;
  std::string contentFolder = BuiltContentFolder();
  /// Opens the sound device once the first frame is shown, so that a missing display is told before any word of the
  /// sound libraries and the first frame does not wait for it.
  bool sound = false;

  /// Where the build puts content, seen from the running program.
  static std::string BuiltContentFolder();
};

/// Opens the window and the first scene, and runs frames until the player quits. Throws when it
/// cannot start; a failure in a frame is logged and the game goes on.
void RunApplication(const ApplicationOptions& options);

}  // namespace pelluna
