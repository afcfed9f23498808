#include "engine/app/Application.h"

#include <optional>

#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "core/object/Resets.h"
#include "core/system/Files.h"
#include "engine/app/FramePacer.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace pelluna {
namespace {

/// Ends the game while its window is still there.
struct Shutdown {
  ~Shutdown() {
    World::Quit();
    Reset::All();
  }
};

}  // namespace

std::string ApplicationOptions::BuiltContentFolder() {
  return Files::Join(Files::FolderOf(Files::ProgramFolder()), "content");
}

void RunApplication(const ApplicationOptions& options) {
  std::optional<Window> window;
  Shutdown shutdown;
  Resources::MountBuilt(options.contentFolder);
  window.emplace(options.window);
  Scenes::LoadNow(options.firstScene);

  FramePacer pacer;
  bool shownOnce = false;
  while (!World::QuitRequested()) {
    float seconds = pacer.WaitForNextFrame();
    window->PollEvents();
    World::Step(seconds);
    Guarded("drawing the frame", [&] { window->Show(); });
    if (shownOnce) continue;
    Log::Info("Showed the first frame");
    shownOnce = true;
    // The device and the first tune, synthesised whole, would keep the first frame waiting for some 40 ms. A sound
    // begun before it is opened is heard from where it has reached by the next frame.
    if (options.sound) AudioOutput::OpenDevice();
  }
}

}  // namespace pelluna
