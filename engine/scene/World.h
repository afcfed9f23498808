#pragma once

#include <functional>

namespace pelluna {

/// The places in a frame where other modules do their work, in the order in which they come.
enum class Phase {
  Input,       ///< Devices and pointer events. Then: next-frame queue, scene loads, Start hooks.
  Physics,     ///< Once a physics step (none or several a frame), after the PhysicsStep hooks.
  Update,      ///< After the Update hooks, delayed calls and routines: tweens, navigation.
  Animation,   ///< Before the AnimationStep and LateUpdate hooks.
  LateUpdate,  ///< After the LateUpdate hooks: cameras, sound. Then objects marked for destruction go.
  Layout,      ///< The scene is final for this frame.
  Render,      ///< Before the EndOfFrame hooks and the routines that wait for the end of the frame.
  EndOfFrame,
};

/// The one world of the process and its frame loop. Main thread only.
class World {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  /// Runs one frame, `realSeconds` after the one before.
  static void Step(float realSeconds = kFrameSeconds);

  /// Has `run` called in every frame, for good. The systems of a phase run by ascending `order`, then by name, so
  /// the link order never matters. Always true, so that it can initialise a constant in the module's source file.
  static bool AddSystem(Phase phase, const char* name, std::function<void()> run, int order = 0);

  /// Has `reset` called by every Reset, after all objects are gone. Always true, like AddSystem.
  static bool AddReset(std::function<void()> reset);

  /// Destroys every object and returns clocks, queues and systems to their state at start-up.
  static void Reset();

  /// Asks whoever drives the frames to stop and call Quit.
  static void RequestQuit();
  static bool QuitRequested();
  /// Runs the OnQuit hooks, then destroys every object.
  static void Quit();

 private:
  static void RunPhysicsSteps();
};

}  // namespace pelluna
