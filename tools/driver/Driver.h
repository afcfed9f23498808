#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/system/TemporaryFolder.h"
#include "core/time/Clock.h"
#include "engine/app/FramePacer.h"
#include "engine/scene/World.h"
#include "tools/driver/FailureWatch.h"
#include "tools/driver/JourneyError.h"

namespace pelluna {

class CallTrace;
class TestContent;
class Window;

/// Runs the real game on a simulated clock, with folders of its own for settings, data and cache.
/// A Player works its controls. A frame throws JourneyError when the game caught a failure that
/// was not expected. See docs/journeys.md.
class Driver {
 public:
  struct Options {
    std::string name = "journey";
    /// Unless given, journeys/<name> in the build folder.
    std::string outputFolder;
    /// In a window and in real time.
    bool show = false;
    /// Reads built-in content from its sources. Content that is mounted already is always kept.
    bool fromSources = false;
    /// Plays a second player beside a first client, whose sandbox it shares; see GuestClient.
    bool guest = false;
    /// The length of a frame, for `Time` and for `Clock`; see kSceneTestFrame.
    float frameSeconds = World::kFrameSeconds;
    /// Work that the game spreads over frames by the time it takes, such as filling a large dock, measures its share of
    /// a frame by the real clock, as in the game, for a benchmark of frames. Otherwise each of its looks at the clock
    /// counts as kWorkPerLook (see WorkClock), so that it takes the same frames on every machine.
    bool realTimeWork = false;
  };

  /// What the game draws from the shared generator, such as when each coconut drops and where it rolls, is drawn
  /// alike in every run, so that a journey's outcome does not differ from one run to the next.
  static constexpr int64_t kRandomSeed = 1;

  /// The frame of a game's scene tests: a game that plays as on a slow machine goes through its panels, fades and
  /// falls in a quarter of the frames, and so of the time that a test takes.
  static constexpr float kSceneTestFrame = 1.0f / 15;

  /// Frames that take no time, once outside work is done, before the clock goes on. What the last answer leads to, such
  /// as a call made a frame or two later, so comes at the same moment whether or not other work was still pending.
  static constexpr int kQuietFrames = 8;

  /// How long a picture or a measure of places waits for the HUD to come to rest, in simulated seconds: well over the
  /// longest slide of its pieces, which is the 0.75 s of one coming back in.
  static constexpr float kHudRestWait = 3;

  /// What one look at the work clock counts for, unless the options ask for real time: a sixteenth of the time that the
  /// dock's lists may take of a frame, so that a large dock still fills over several frames, as it does for a player.
  static constexpr std::chrono::microseconds kWorkPerLook{250};

  explicit Driver(Options options);
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver();

  /// Replaces what is loaded with a scene, and lets it start.
  void Open(const std::string& scene);
  void Resize(int width, int height);

  /// One frame, of 1/60 s unless the options say otherwise. Then, while outside work is pending, frames that take no
  /// time, and after it kQuietFrames more.
  void Step();
  void Advance(float seconds);
  /// Whole frames in `seconds`.
  int FramesIn(float seconds) const;
  /// Steps until `obstacle` gives an empty text, also while the HUD slides if so held out for. When patience runs out,
  /// its last text is the error.
  void WaitOut(const std::function<std::string()>& obstacle);
  void WaitUntil(const std::function<bool()>& condition, std::string_view what);
  /// Steps until no piece of the HUD is sliding out or back in, for up to kHudRestWait whatever the patience; fails
  /// naming the piece that is still on its way.
  void AwaitHudAtRest();
  /// For a step that measures where things show, until it ends: WaitOut then finds its obstacle gone only while the
  /// HUD is at rest, and when it is gone during a slide, waits for the rest and looks again, so that the step measures
  /// what a player sees and not a piece half way.
  void HoldOutForHudAtRest(bool hold = true) { holdsOutForHudAtRest = hold; }
  /// In simulated seconds; 10 at first.
  void SetPatience(float seconds) { patience = seconds; }
  float Patience() const { return patience; }

  const Options& GetOptions() const { return options; }
  bool IsGuest() const { return options.guest; }
  /// Sets the wall clock forward to another client's, so that clients of one journey share one time of day. Never
  /// back: the clock only stands still until the other has caught up.
  void CatchUpWith(DateTime utc) {
    if (utc > clock.UtcNow()) clock.SetUtcNow(utc);
  }

  /// Runs before every frame, also before those that take no time.
  void OnFrame(std::function<void()> hook) { frameHooks.push_back(std::move(hook)); }

  /// While this holds, pending work does not stop the clock: it is waiting for time to pass.
  void LetTimePassWhile(std::function<bool()> condition) { waitsForTime = std::move(condition); }
  /// While this holds, the clock stands still as it does for pending work: for outside work that no PendingWork
  /// stands for, such as a message on its way.
  void StandStillWhile(std::function<bool()> condition) { standsStill = std::move(condition); }

  /// Runs once, at Finish or else when the driver ends, before its extensions end.
  void OnEnd(std::function<void()> hook) { endHooks.push_back(std::move(hook)); }

  /// Allows one caught failure whose report contains `part`. Finish fails if none came.
  void ExpectFailure(std::string part) { failures.Expect(std::move(part)); }
  /// Every frame ends with this.
  void CheckFailures() { failures.Check(); }
  void Finish() {
    RunEndHooks();
    failures.CheckFinally();
  }

  /// Writes <name>.png to the output folder, and gives its path.
  std::string Screenshot(const std::string& name);
  const std::string& OutputFolder() const { return options.outputFolder; }
  /// Removed when the driver ends.
  const TemporaryFolder& PrivateFolder() const { return privateFolder; }

  /// What a family of steps keeps for one journey, such as a server. It is made on first use from
  /// this driver, and ends after the game has quit.
  template <class T>
  T& Extension() {
    std::shared_ptr<void>& extension = extensions[typeid(T)];
    if (!extension) extension = std::make_shared<T>(*this);
    return *static_cast<T*>(extension.get());
  }

 private:
  void RunFrame(float seconds);
  void AwaitPendingWork();
  void RunEndHooks();

  Options options;
  TemporaryFolder privateFolder;
  ManualClock clock;
  std::unique_ptr<TestContent> sources;
  std::unique_ptr<Window> window;
  std::unique_ptr<CallTrace> trace;
  FramePacer pacer;
  std::map<std::type_index, std::shared_ptr<void>> extensions;
  std::deque<std::function<void()>> frameHooks;
  std::vector<std::function<void()>> endHooks;
  std::function<bool()> waitsForTime;
  std::function<bool()> standsStill;

  float patience = 10;
  bool holdsOutForHudAtRest = false;
  /// So much pending work outlasted its wait, and no longer holds the clock up.
  int overdueWork = 0;
  /// What stood the clock still outlasted the wait, and holds it no more until it has ended.
  bool overdueStandstill = false;
  /// A transfer outlasted its wait, and the frames wait for none until all have ended.
  bool transfersOverdue = false;
  /// What other threads had handed over when the last frame began.
  uint64_t arrivalsSeen = 0;
  FailureWatch failures;
};

}  // namespace pelluna
