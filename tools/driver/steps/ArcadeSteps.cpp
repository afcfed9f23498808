#include "client/session/SessionManager.h"
#include "client/session/settings/Destination.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/loaders/ZoneLoader.h"
#include "minigames/frame/GameCheck.h"
#include "minigames/frame/GameView.h"
#include "minigames/frame/arcade/ArcadeUIController.h"
#include "protocol/components/BaseController.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyError.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/Player.h"
#include "tools/driver/SandboxRun.h"
#include "tools/driver/StepWords.h"

namespace pelluna {

namespace {

void Run(Driver& driver, std::string_view line) { JourneyStep::Run(driver, std::string(line)); }

/// Goes the player's way from the arcade's window to the game's panel, whose plays are known.
const JourneyStep kChoose("choose game", "GAME", [](Driver& driver, StepWords& words) {
  // A game is started from the arcade, which a game under way has replaced: one that is ending goes back to it, but
  // one still being played has to be left by the journey first.
  driver.WaitUntil([] { return !FindInScene<GameView>(); },
                   "the game under way has ended: `play` starts a game from the arcade, so leave this one first");
  const PlxOID building = SandboxRun::Of(driver).IdOf("buildings", words.Text());
  // Straight after a game the way back to the arcade may still be loading: the window opened now would go with the
  // scene that it replaces.
  Run(driver, "arrive");
  if (BaseController::GetSession()->CurrentZoneTemplateId() != ArcadeUIController::kArcadeZone) {
    ZoneLoader::LoadZone(ArcadeUIController::kArcadeZone);
    Run(driver, "see scene Arcade");
    Run(driver, "arrive");
  }
  if (!FindInScene<ArcadeUIController>()) ArcadeWindow::Open();
  // As for a guided path, the window scrolls the tile into view.
  const auto tile = New<Destination>();
  tile->type = Destination::TYPE_SELECT_ARCADE_GAME;
  tile->name = building.ToString();
  driver.WaitUntil(
      [&] {
        const Weak<ArcadeUIController> window = FindInScene<ArcadeUIController>();
        return window && window->DestinationFound(tile);
      },
      "the arcade's window to show the game's tile");
  Player::Of(driver).Tap(Target::Path(building.ToString()).In("Games"));
  Run(driver, "see \"* Plays Left.\"");
});

/// Goes the player's way from the arcade's window on: the game's tile, its quest and the loader.
const JourneyStep kPlay("play", "GAME", [](Driver& driver, StepWords& words) {
  Run(driver, fmt::format("choose game \"{}\"", words.Text()));
  Run(driver, "tap \"Play*\" in Buttons");
  Run(driver, "game begins");
});

/// The view of the game that the last "game begins" saw. A game that is played again gets a view of its own.
struct BegunGame {
  explicit BegunGame(Driver&) {}

  Weak<GameView> view;
};

// The game may have loaded before this step, as it does when the tap that starts it waits for its downloads.
const JourneyStep kBegins("game begins", "", [](Driver& driver, StepWords&) {
  Weak<GameView>& begun = driver.Extension<BegunGame>().view;
  driver.WaitUntil(
      [&] {
        const Weak<GameView> view = FindInScene<GameView>();
        return view && view.Get() != begun.Get() && !DownloadManager::GetLoadingScreen();
      },
      "the game has loaded");
  begun = FindInScene<GameView>();
});

/// Runs a check that the game offers for what only it can see; see GameCheck.
const JourneyStep kChecks("game checks", "NAME", [](Driver& driver, StepWords& words) {
  const std::string name = words.Text();
  const GameCheck* const check = GameCheck::Find(name);
  if (!check) throw JourneyError("no game offers the check \"{}\"", name);
  driver.WaitUntil(check->ready, name);
  if (const std::string wrong = check->check(); !wrong.empty()) throw JourneyError("{}", wrong);
});

}  // namespace

}  // namespace pelluna
