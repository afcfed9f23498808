/*
 * Registers the journey steps that take a player through the login panel, into the game and out
 * again. The steps share three helpers: one fills in and submits the panel, one waits for the load
 * to end, and one dismisses the dialogs that follow. `start as` runs all three in that order,
 * whereas `sign in` returns after its last tap, so a journey follows it with `arrive` when it
 * needs the load to be over.
 */
#include "client/account/logout/LogoutController.h"
#include "client/shell/dialogs/GUIDialogController.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "core/object/Resets.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "sandbox/domains/Site.h"
#include "tools/driver/Arrival.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/Player.h"
#include "tools/driver/SandboxRun.h"

namespace pelluna {
namespace {

/// The welcome and the loading of a home together may take longer than a step's patience.
constexpr int kArrivalFrames = 60 * 60;
/// Dialogs that follow one another do so within this time.
constexpr float kDialogGapSeconds = 0.25f;

using Arrival::IsAtLogin;

void Fill(Player& player, const std::string& field, const std::string& text) {
  player.Tap(Target::Path(field));
  // Selects what the field already holds, so that the typing replaces it rather than adding to it.
  player.PressKeys({Key::LeftControl, Key::A});
  player.Type(text);
}

void SignIn(Driver& driver, const std::string& userName, const std::string& password) {
  Player& player = Player::Of(driver);
  // An object that is not found counts as not usable, but one that is found must carry a Button.
  const auto isUsable = [](const char* name) {
    const auto object = SceneObject::Find(name);
    return object && object->GetComponent<Button>()->IsUsable();
  };
  // The panel may open on either card, so the wait ends on whichever button is usable first.
  driver.WaitUntil([&] { return isUsable("Card/HaveAccount") || isUsable("Card/SignIn"); }, "the login panel");
  if (isUsable("Card/HaveAccount")) player.Tap(Target::Path("Card/HaveAccount"));
  Fill(player, "Card/UserName", userName);
  Fill(player, "Card/Password", password);
  player.Tap(Target::Path("Card/SignIn"));
}

void AwaitArrival(Driver& driver) {
  // Steps through up to 3600 frames and stops early on arrival; the wait below then passes at
  // once, or gives a late load its usual patience and names what is missing.
  for (int frame = 0; frame < kArrivalFrames && !Arrival::HasArrived(); ++frame) driver.Step();
  driver.WaitUntil(Arrival::HasArrived, "the load to end and its loading screen to go");
}

void CloseDialogs(Driver& driver) {
  driver.WaitUntil(
      [&] {
        // Time moves on before each look, so the wait ends only when no dialog is open a full gap
        // after the last one was cancelled.
        driver.Advance(kDialogGapSeconds);
        if (!GUIDialogController::DialogOpen()) return true;
        FindInScene<OkCancelUIScript>()->OnCancel();
        return false;
      },
      "the first dialogs to close");
}

const JourneyStep kStartAs("start as", "PLAYER", [](Driver& driver, StepWords& words) {
  // Another client of the journey uses the first one's sandbox.
  if (!driver.IsGuest()) SandboxRun::Of(driver);
  if (!IsAtLogin()) driver.Open("Login");
  SignIn(driver, words.Text(), SandboxRun::kDemoPassword);
  AwaitArrival(driver);
  CloseDialogs(driver);
});

const JourneyStep kSignIn("sign in", "PLAYER PASSWORD", [](Driver& driver, StepWords& words) {
  // Read in a statement of its own, as C++ leaves the order of evaluating arguments open and two
  // reads in one call could swap name and password.
  const std::string userName = words.Text();
  SignIn(driver, userName, words.Text());
});

const JourneyStep kArrive("arrive", "", [](Driver& driver, StepWords&) { AwaitArrival(driver); });

const JourneyStep kRestart("restart", "", [](Driver& driver, StepWords&) {
  // Taken before the world quits and everything is reset, so that the same content can be mounted
  // again afterwards.
  const Ref<Bundle> content = Resources::Mounted();
  World::Quit();
  Reset::All();
  Resources::Mount(content);
  if (!driver.IsGuest()) SandboxRun::Of(driver).Announce("");
  driver.Open("Login");
});

const JourneyStep kHeard("sandbox heard", "PLAYER TEXT", [](Driver& driver, StepWords& words) {
  SandboxRun& run = SandboxRun::Of(driver);
  const PlxOID player = run.PlayerId(words.Text());
  // Both words are read before the wait, whose check runs repeatedly and must not consume more of
  // them.
  const std::string start = words.Text();
  driver.WaitOut([&] {
    const String last = run.Server().Saved().Of<sandbox::Correspondence>(player).comments.LastOrDefault();
    // Only the beginning has to match: "Hel" accepts "Hello".
    return last.View().starts_with(start) ? "" : fmt::format("the last comment is \"{}\"", last);
  });
});

const JourneyStep kLogOut("log out", "", [](Driver& driver, StepWords&) {
  SceneObject::Create("Logout")->AddComponent<LogoutController>()->Logout(false);
  driver.WaitUntil(IsAtLogin, "the login screen");
});

}  // namespace
}  // namespace pelluna
