#pragma once

#include <string>
#include <vector>

#include "engine/scene/Curve.h"
#include "engine/tween/Tween.h"

namespace pelluna {

/// The state behind a Tween. A sequence is one with parts, which it drives in place of the frame loop.
class RunningTween final : public Counted {
 public:
  RunningTween(Counted* target, float seconds, std::function<Tween::Step()> begin);

  /// Every tween that has not ended, and those that ended in this frame.
  static std::vector<Ref<RunningTween>>& All();
  static void AdvanceAll();

  bool IsActive() const;
  void AddPart(const Ref<RunningTween>& part, bool withPrevious);
  void Complete();
  void End();
  Promise<> Finished();

  Weak<SceneObject> object;
  std::string name;
  Ease ease = Ease::Linear;
  Curve curve;
  float delay = 0;
  /// One way counts as a pass, so a ping-pong has two for each of its loops.
  int passCount = 1;
  bool pingPong = false;
  bool unscaled = false;
  bool paused = false;
  CallbackDelegate<> onStart;
  CallbackDelegate<> onUpdate;
  CallbackDelegate<> onComplete;

 private:
  struct Part {
    double start;
    Ref<RunningTween> tween;
  };

  /// Brings the tween to `time` since its start, delay included.
  void Seek(double time);
  void Begin();
  void Show(int pass, double timeInPass);
  void ShowParts(int pass, double timeInPass);
  void Finish();
  void Rewind();

  Weak<Counted> target;
  double duration;
  std::function<Tween::Step()> begin;
  Tween::Step step;
  Deferred<> finished = nullptr;

  std::vector<Part> parts;
  double lastPartStart = 0;
  bool isPart = false;

  int firstFrame;
  double elapsed = 0;
  int shownPass = 0;
  bool begun = false;
  bool played = false;  ///< Has reached its end. A part may be rewound for its sequence's next loop.
  bool ended = false;
};

}  // namespace pelluna
