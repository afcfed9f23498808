#pragma once

namespace pelluna {

/// The frame clocks, in seconds. They stand still during a frame and are moved by World::Step.
class Time {
 public:
  static constexpr float kDefaultPhysicsStep = 0.02f;
  /// Scaled time moves by at most this much a frame, so that a stall does not make the game jump.
  static constexpr float kLongestFrame = 1.0f / 3;

  /// Scaled time since start-up. Inside a physics step, the time of that step.
  static float Now() { return static_cast<float>(state.inPhysicsStep ? state.physics : state.scaled); }
  /// Scaled length of this frame. Inside a physics step, the step's length.
  static float Delta() { return state.inPhysicsStep ? state.physicsStep : state.delta; }
  static float Unscaled() { return static_cast<float>(state.unscaled); }
  static float UnscaledDelta() { return state.unscaledDelta; }
  /// Time since start-up with no scale and no cap on the length of a frame.
  static float Real() { return static_cast<float>(state.real); }
  static float SinceSceneLoad() { return static_cast<float>(state.scaled - state.sceneLoadedAt); }
  static int FrameCount() { return state.frame; }

  /// `Now` and `Real` without the loss of precision that a float suffers after hours of play.
  static double PreciseNow() { return state.scaled; }
  static double PreciseReal() { return state.real; }

  static float Scale() { return state.scale; }
  /// 0 pauses scaled time. Takes effect with the next frame.
  static void SetScale(float scale);

  static float PhysicsNow() { return static_cast<float>(state.physics); }
  static float PhysicsDelta() { return state.physicsStep; }
  static void SetPhysicsDelta(float seconds);
  static bool InPhysicsStep() { return state.inPhysicsStep; }

  /// The rate that whoever calls World::Step should aim for.
  static int TargetFrameRate() { return state.targetFrameRate; }
  static void SetTargetFrameRate(int framesPerSecond) { state.targetFrameRate = framesPerSecond; }

  /// Whether a clock that shows `now` has reached `due`, forgiving the rounding of summed frame lengths.
  static bool HasReached(double now, double due) { return now >= due - 1e-5; }

 private:
  friend class World;
  friend class Scenes;

  struct State {
    double scaled = 0;
    double unscaled = 0;
    double real = 0;
    double physics = 0;
    double sceneLoadedAt = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float physicsStep = kDefaultPhysicsStep;
    int frame = 0;
    int targetFrameRate = 60;
    bool inPhysicsStep = false;
  };

  static void Advance(float realSeconds);

  static State state;
};

}  // namespace pelluna
