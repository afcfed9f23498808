/*
 * Plays tweens by turning elapsed time into a pass and a time within that pass. AdvanceAll runs in
 * the Update phase and moves the clock of each tween that is neither paused nor a part; Seek then
 * handles delay, start and end, and Show applies the step or seeks the parts of a sequence in
 * turn. End drops the callbacks and rejects an open promise, while the list itself is only thinned
 * out at the end of AdvanceAll.
 */
#include "engine/tween/RunningTween.h"

#include <algorithm>
#include <cmath>

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Failure.h"
#include "engine/scene/World.h"

namespace pelluna {
namespace {

const bool kSystem = World::AddSystem(Phase::Update, "tweens", &RunningTween::AdvanceAll);
const bool kReset = World::AddReset([] {
  Tween::CancelAll();
  RunningTween::All().clear();
});

}  // namespace

RunningTween::RunningTween(Counted* target, float seconds, std::function<Tween::Step()> begin)
    : target(target), duration(seconds > 0 ? seconds : 0), begin(std::move(begin)), firstFrame(Time::FrameCount()) {
  const auto* component = dynamic_cast<Component*>(target);
  object = component ? component->Object() : dynamic_cast<SceneObject*>(target);
}

std::vector<Ref<RunningTween>>& RunningTween::All() {
  static std::vector<Ref<RunningTween>> all;
  return all;
}

void RunningTween::AdvanceAll() {
  // Callbacks may append tweens here. Indexing survives the vector's growth, and the count taken
  // up front leaves the new ones for the next frame.
  for (size_t index = 0, count = All().size(); index < count; ++index) {
    RunningTween& tween = *All()[index];
    if (tween.IsActive() && !tween.isPart && !tween.paused) {
      // The time of the frame in which a tween was made had passed before it.
      if (tween.firstFrame != Time::FrameCount())
        tween.elapsed += tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
      tween.Seek(tween.elapsed);
    }
    if (!tween.IsActive()) tween.End();
  }
  for (const Ref<RunningTween>& tween : std::exchange(All(), {})) {
    if (!tween->ended) All().push_back(tween);
  }
}

bool RunningTween::IsActive() const {
  // A reference that was never set does not count as lost, so a tween without a scene object can
  // still run.
  return !ended && (target || !target.Identity()) && (object || !object.Identity());
}

void RunningTween::AddPart(const Ref<RunningTween>& part, bool withPrevious) {
  if (part->isPart || part == this) throw ArgumentError("A tween can be part of one sequence only");
  if (part->passCount == Tween::kForever) throw ArgumentError("An endless tween cannot be part of a sequence");
  part->isPart = true;
  // With a duration of 2, a part with a delay of 0.5 that plays 1 second twice starts at 2 and
  // extends the sequence to 4.5. A following part added with withPrevious also starts at 2.
  if (!withPrevious) lastPartStart = duration;
  parts.push_back({lastPartStart, part});
  duration = std::max(duration, lastPartStart + part->delay + part->duration * part->passCount);
  if (ended) part->End();
}

void RunningTween::Seek(double time) {
  if (played || !IsActive() || !Time::HasReached(time, delay)) return;
  const Ref<Counted> keepTarget = target;
  const double playing = std::max(time - delay, 0.0);
  const bool over = passCount != Tween::kForever && Time::HasReached(playing, duration * passCount);
  const bool sound = Guarded("a tween", [&] {
    if (!begun) Begin();
    if (over || duration == 0) {
      // The end is the last pass at full length. Three passes of 2 seconds would otherwise reach
      // pass 3 at time 0, which is the start value again.
      Show(std::max(passCount - 1, 0), duration);
    } else {
      Show(Math::TruncateToInt(playing / duration), std::fmod(playing, duration));
    }
  });
  if (!sound) {
    End();
  } else if (over && IsActive() && !played) {
    Finish();
  }
}

void RunningTween::Begin() {
  begun = true;
  std::exchange(onStart, nullptr).InvokeGuarded();
  if (begin && IsActive()) step = std::exchange(begin, nullptr)();
}

void RunningTween::Show(int pass, double timeInPass) {
  if (!parts.empty()) {
    ShowParts(pass, timeInPass);
  } else if (step && IsActive()) {
    float t = duration > 0 ? static_cast<float>(timeInPass / duration) : 1;
    // Odd passes run backwards, so a single there and back, which is two passes, ends at amount 0.
    if (pingPong && pass % 2 == 1) t = 1 - t;
    step(curve.IsEmpty() ? Eased(ease, t) : curve.Evaluate(t));
  }
  // Runs a copy, because the callback may end this tween, which clears onUpdate.
  if (onUpdate && IsActive()) CallbackDelegate<>(onUpdate).InvokeGuarded();
}

void RunningTween::ShowParts(int pass, double timeInPass) {
  // By index, because a call may append to its own sequence.
  const auto seekParts = [this](double time) {
    for (size_t index = 0; index < parts.size() && IsActive(); ++index) {
      parts[index].tween->Seek(time - parts[index].start);
    }
  };
  // Brings the parts to the end of the old pass first, so that those not yet done still finish
  // before they are rewound.
  if (std::exchange(shownPass, pass) != pass) {
    seekParts(duration);
    for (const Part& part : parts) part.tween->Rewind();
  }
  seekParts(timeInPass);
}

void RunningTween::Rewind() {
  // `begun` stays set, so a repeated part keeps its step and the start value taken in its first
  // loop.
  played = false;
  shownPass = 0;
  for (const Part& part : parts) part.tween->Rewind();
}

void RunningTween::Finish() {
  played = true;
  // Both are taken before End, which would clear the callback and reject the promise. The callback
  // is copied, because a part needs it again in the next loop.
  const CallbackDelegate<> callback = onComplete;
  const Deferred<> outcome = std::exchange(finished, nullptr);
  if (!isPart) End();
  callback.InvokeGuarded();
  if (outcome) outcome.Resolve();
}

void RunningTween::Complete() {
  if (passCount == Tween::kForever) {
    // An endless tween in its third pass (index 2) gets 3 passes in all, or 4 when it goes there
    // and back, so that it stops after the way back.
    const int pass = duration > 0 ? Math::TruncateToInt(std::max(elapsed - delay, 0.0) / duration) : 0;
    passCount = (pingPong ? pass | 1 : pass) + 1;
  }
  Seek(delay + duration * passCount);
}

void RunningTween::End() {
  if (std::exchange(ended, true)) return;
  // These keep their owners alive, which often hold this tween.
  onStart = onUpdate = onComplete = nullptr;
  for (const Part& part : parts) part.tween->End();
  if (finished) std::exchange(finished, nullptr).Reject("The tween was cancelled");
}

Promise<> RunningTween::Finished() {
  // Checked first, because a completed tween outside a sequence has also ended.
  if (played) return Promise<>::Resolved();
  if (ended) return Promise<>::Rejected("The tween was cancelled");
  if (!finished) finished = Deferred<>();
  return finished.GetPromise();
}

}  // namespace pelluna
