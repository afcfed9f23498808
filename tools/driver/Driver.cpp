#include "tools/driver/Driver.h"

#include <algorithm>
#include <cmath>

#include "client/shell/hud/GUIStackController.h"
#include "client/shell/hud/GUIStackElement.h"
#include "core/async/Arrivals.h"
#include "core/async/PendingWork.h"
#include "core/diagnostics/Failure.h"
#include "core/math/Random.h"
#include "core/object/Resets.h"
#include "core/system/Files.h"
#include "core/time/WorkClock.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/input/Screen.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/Profile.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureDecoding.h"
#include "engine/render/modelling/ModelCache.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "tools/content/TestContent.h"
#include "tools/driver/CallTrace.h"

namespace pelluna {
namespace {

using namespace std::chrono_literals;

/// In real time. Work that takes longer may be waiting for the simulated clock itself.
constexpr auto kLongestPendingWork = 10s;
/// In real time, how long a frame waits for the transfers in progress to end.
constexpr auto kLongestTransfer = 2000ms;
/// The longest pause before a frame that takes no time, for outside work that tells of no arrival.
constexpr auto kPendingWorkPoll = 1ms;
constexpr size_t kModelCacheBudget = size_t{256} << 20;
constexpr size_t kDecodedPicturesBudget = size_t{128} << 20;

std::string BuildFolder() { return Files::FolderOf(Files::ProgramFolder()); }

/// A piece of the HUD that is on its way out or back in, if any.
Weak<GUIStackElement> SlidingHudPiece() {
  const Weak<GUIStackController> stack = GUIStackController::Current();
  return stack ? stack->SlidingPiece() : nullptr;
}

}  // namespace

Driver::Driver(Options given) : options(std::move(given)) {
  Random::Shared().Seed(kRandomSeed);
  if (!options.realTimeWork) WorkClock::CountLooks(kWorkPerLook);
  if (options.outputFolder.empty()) options.outputFolder = BuildFolder() + "/journeys/" + options.name;
  if (!Resources::Mounted() && options.fromSources) sources = std::make_unique<TestContent>();
  if (!Resources::Mounted()) Resources::MountBuilt(ApplicationOptions::BuiltContentFolder());
  // Each journey of a program loads the same places again.
  modelling::ModelCache::SetBudget(kModelCacheBudget);
  Picture::KeepDecoded(kDecodedPicturesBudget);
  // A picture is shown in the frame in which it came, however quick the machine.
  PictureDecoding::SetAwaitEach(true);
  if (options.show) window = std::make_unique<Window>(Window::Options{"Pelluna: " + options.name});
  Profile::UseFolder(privateFolder.PathOf("profile"));
  trace = std::make_unique<CallTrace>(
      Files::Join(options.outputFolder, options.guest ? "calls-" + options.name + ".txt" : "calls.txt"));
}

Driver::~Driver() {
  Guarded("ending the journey", [&] { RunEndHooks(); });
  World::Quit();
  frameHooks.clear();
  extensions.clear();
  Reset::All();
  Profile::UseScratch();
  WorkClock::CountLooks({});
}

void Driver::RunEndHooks() {
  std::vector<std::function<void()>> hooks = std::move(endHooks);
  endHooks.clear();
  for (const auto& hook : hooks) hook();
}

void Driver::Open(const std::string& scene) {
  Scenes::LoadNow(scene);
  Step();
}

void Driver::Resize(int width, int height) {
  if (window) window->Resize(width, height);
  Screen::SetSize(width, height);
  Step();
}

int Driver::FramesIn(float seconds) const { return static_cast<int>(std::lround(seconds / options.frameSeconds)); }

void Driver::Step() {
  // What arrives while the frame runs may have come too late for it.
  arrivalsSeen = Arrivals::Count();
  RunFrame(options.frameSeconds);
  AwaitPendingWork();
  if (!window) return;
  window->Show();
  pacer.WaitForNextFrame();
  window->PollEvents(false);
  if (World::QuitRequested()) throw JourneyError("the game was closed");
}

void Driver::RunFrame(float seconds) {
  // A transfer that an earlier frame began has had its answer by this one, however quick the server was, so that what
  // the answer leads to comes in the same frame on every machine.
  transfersOverdue = HttpRequest::FinishTransfers(transfersOverdue ? 0ms : kLongestTransfer) > 0;
  // A hook may add another.
  for (size_t i = 0; i < frameHooks.size(); ++i) frameHooks[i]();
  clock.AdvanceSeconds(seconds);
  World::Step(seconds);
  failures.Check();
}

void Driver::AwaitPendingWork() {
  overdueWork = std::min(overdueWork, PendingWork::Count());
  const auto isPending = [this] {
    if (waitsForTime && waitsForTime()) return false;
    const bool standing = standsStill && standsStill();
    overdueStandstill &= standing;
    return PendingWork::Count() > overdueWork || (standing && !overdueStandstill);
  };
  const auto deadline = std::chrono::steady_clock::now() + kLongestPendingWork;
  bool waited = false;
  for (int quiet = 0;;) {
    if (!isPending()) {
      if (!waited || quiet == kQuietFrames) return;
      ++quiet;
      RunFrame(0);
      continue;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      Log::Warning("Outside work is still pending; the simulated clock goes on without it");
      overdueWork = PendingWork::Count();
      overdueStandstill = true;
      return;
    }
    // Each answer crosses the network thread, so a frame run before it has arrived would find nothing new.
    Arrivals::AwaitPast(arrivalsSeen, kPendingWorkPoll);
    arrivalsSeen = Arrivals::Count();
    RunFrame(0);
    waited = true;
    quiet = 0;
  }
}

void Driver::Advance(float seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

void Driver::WaitOut(const std::function<std::string()>& obstacle) {
  for (int framesLeft = FramesIn(patience);; --framesLeft) {
    std::string problem = obstacle();
    if (problem.empty() && holdsOutForHudAtRest && SlidingHudPiece()) {
      // What held while a piece moved may not hold once it stands still: look again then. The wait for the rest
      // has its own bound and uses up none of the patience.
      AwaitHudAtRest();
      ++framesLeft;
      continue;
    }
    if (problem.empty()) return;
    if (framesLeft <= 0) throw JourneyError("after {} s, {}", patience, problem);
    Step();
  }
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what) {
  WaitOut([&] { return condition() ? "" : fmt::format("still waiting until {}", what); });
}

void Driver::AwaitHudAtRest() {
  for (int framesLeft = FramesIn(kHudRestWait);; --framesLeft) {
    const Weak<GUIStackElement> sliding = SlidingHudPiece();
    if (!sliding) return;
    if (framesLeft <= 0)
      throw JourneyError("after {} s, the HUD's {} is still sliding", kHudRestWait, sliding->Object()->Path().View());
    Step();
  }
}

std::string Driver::Screenshot(const std::string& name) {
  std::string path = Files::Join(options.outputFolder, name + ".png");
  Files::WriteBytes(path, Graphics::CaptureScreen().EncodePng(false));
  return path;
}

}  // namespace pelluna
