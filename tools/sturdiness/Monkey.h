#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/diagnostics/Log.h"
#include "core/math/Random.h"
#include "core/object/Ref.h"
#include "protocol/model/PlxOID.h"
#include "sandbox/server/Mishap.h"
#include "tools/driver/Driver.h"

namespace pelluna {

class PlxPlayerItem;
class Room;

/// Plays the game at random from a seed: it taps, drags and types on whatever the screen shows, while the sandbox
/// refuses, holds up and drops calls. It signs in again whenever it finds itself at the login screen. A seed gives the
/// same run on every machine, since the clock is simulated.
class Monkey {
 public:
  struct Options {
    int64_t seed = 1;
    std::string userName = "ada";
    /// On average, one mishap in so many simulated seconds.
    float secondsBetweenMishaps = 20;
    /// The longest that the sandbox holds a call up.
    float longestDelay = 8;
  };

  /// A loading screen up longer than this is stuck. A place loads with a few calls in a row, each of which the
  /// monkey may hold up by at most `longestDelay`; a call that is dropped or refused costs the client a retry
  /// interval and a timeout before it gives up. Sixty seconds leave room for several of these at once.
  static constexpr float kLongestLoadingSeconds = 60;
  /// A game that, outside a loading screen, lets no step of an errand be taken and changes no screen of a place for
  /// this long is stuck, as a login that never lets the player in again. Random taps in a place open and close panels
  /// far more often than this; at the login screen only getting in counts, since failed sign-ins come and go too.
  static constexpr float kLongestStallSeconds = 60;

  Monkey(Driver& driver, Options options);

  /// Plays until so many simulated seconds have passed. Throws JourneyError when the game caught a failure, a
  /// loading screen stayed too long, or the game stalled.
  void Play(float seconds);
  /// Stops the mishaps and plays nothing until the game is quiet: signed in as its player, arrived, and not waiting on
  /// the sandbox.
  void Settle();

  /// Goes about the errand of that name ("travel", "buy", "sell", "dress", "place", "play", "stock up") from wherever
  /// the game is, or its way back where its steps cannot be taken again. Gives whether it got to its end.
  bool GoAbout(std::string_view name);

  /// Goes about that errand as a child who knows the game plans it: with too few coins for buying it sells some food
  /// first, and with no food to sell it buys a muffin first. It puts off what the world cannot serve, such as buying
  /// with neither the coins nor food to sell. Gives whether the errand got to its end.
  bool Serve(std::string_view wanted);

  /// What the monkey did, one line each, for finding a fault again, with the warnings and errors that the game logged
  /// meanwhile.
  const std::vector<std::string>& Diary() const { return diary; }
  /// Adds a line to the diary at the simulated time, such as what the sandbox did meanwhile.
  void Note(std::string line);
  /// Whether the client shows a place, with no change of place under way, no loading screen and no login screen.
  static bool HasArrived();

  /// What a run reached: the scenes and the top-level objects that came up, and how often each did; the calls that the
  /// sandbox received, by name, and how often; and the errands, by name, and how many of them got to their end.
  struct Coverage {
    std::map<std::string, int> screens;
    std::map<std::string, int> calls;
    std::map<std::string, int> errands;
    std::map<std::string, int> errandsDone;
    /// Those that the world could not serve when their turn came, such as buying with too few coins.
    std::map<std::string, int> errandsPutOff;
    /// Those that changed nothing because the sandbox refused one of their calls, as the monkey's own mishap asked.
    std::map<std::string, int> errandsRefused;
    std::string ToString() const;
  };
  Coverage Reached() const;

 private:
  void Act();
  /// Goes about one of the game's errands by its controls, as a child who knows the game would: buys, sells, dresses
  /// the pet, furnishes, travels or plays, each in turn, planned as `Serve` plans it. It stops at the first control
  /// that does not come.
  void RunErrand();
  /// Signs in, waits for the place to load and closes what covers it, as the start of an errand. Gives whether the
  /// game got there.
  bool GetReady();
  /// Whether the pet is on its way to something that it can use, or there while its panel is still to come.
  bool AnInteractionIsUnderWay();
  /// Adds to the diary what shows, to find what held an errand up.
  void NoteWhatIsUp();
  /// Adds to the diary what an hour of play might pile up, to see it grow.
  void NoteVitals();
  void Mishap();
  void SignInAgain();
  /// Logs out by the options, as from a new player that a tap at the login screen made.
  void LogOut();
  void Watch();
  /// An errand took a step, or a screen of a place changed: the game is not stuck.
  void GoesOn();
  /// Runs an action, which may find that its target went away in the meantime; any other error ends the run.
  void Try(const std::function<void()>& action);

  // The steps of the home's errands that no journey step takes, since they look at the screen first.
  /// Gives whether the line is one of these, and then in `done` whether it got done.
  bool RunOwnStep(std::string_view line, bool& done);
  /// Runs a journey step, and once more after closing a message that covered what it needed. Gives whether it got done.
  bool RunStep(const std::string& line);
  /// Runs journey steps in turn until one does not get done. Gives whether all did.
  bool RunSteps(std::span<const char* const> lines);
  /// Buys at the open stall, or at the shop beside it once the stall has sold the player all that it sells them.
  bool Buy();
  /// Taps the town square on the map once the map shows it, and opens the map again when it shows no places.
  bool TapTheTownSquare();
  /// Waits for the store of that name to stand in the place, and goes home and comes again when the sandbox refused to
  /// list the stores as the monkey's own mishap asked. Gives whether it stands there.
  bool StoreShows(const char* name);
  /// Waits for the pet to arrive in the town, and goes the way again while the server refuses the move.
  bool ArriveInTheTown();
  /// Whether the ball toss stands in the home, as the sandbox has saved it.
  bool BallTossStands();
  /// Opens the shop beside the stall, unless it is `open`, and buys there.
  bool BuyNextDoor(bool open = false);
  /// Taps that offer in the open store once it shows, and closes and opens the store again when it says that it could
  /// not list its offers. Gives whether it tapped the offer.
  bool ChooseOffer(const char* offer, const char* refusal, const char* close, const char* open);
  /// Chooses the general store's food once the pet sits at the kiosk, and taps the seat again when the server refused
  /// it, which leaves the pet standing beside it.
  bool ChooseFoodAtTheKiosk();
  /// Drags a muffin from the dock to the sell panel, or else another food that sells.
  bool OfferSomeFood();
  /// Taps the front door, unless the pet is in a room already.
  bool GoIndoors();
  /// Once the camera has come to rest, drags the table from the dock to a spot of the floor of the pet's room that
  /// shows, and to others while the home refuses the spot or the table comes back to the dock.
  bool Furnish();
  /// Takes the pet to the room where the table that the errand placed stands: in by the front door, and on by a
  /// tap on that room's floor or on the door to it.
  bool GoToTheTable();
  bool TapTheTable();
  /// Gets the pet up from a bed that it lies on, which hides the dress button, by a tap on the floor of its room.
  bool GetOffTheBed();
  /// The table that the errand placed, or that a random drag did: placed, and not one of those placed from the start.
  Ref<PlxPlayerItem> TheTable();
  /// Keeps the tables that stand in the home, if it shows, as those that the errand leaves where they are.
  void NoteStartingTables();
  /// Waits until the pet is in that room, or in any room when it is none, or has stopped walking; with
  /// `untilItStops`, until it has stopped, wherever it is. Gives whether it got there.
  bool WalksInto(const Weak<Room>& room, bool untilItStops = false);

  Driver& driver;
  Options options;
  Random random;
  std::vector<std::string> diary;
  double loadingSince = -1;
  /// While the monkey plays: how long, outside a loading screen, no errand has taken a step and no screen of a place
  /// has changed; negative while it does not play. And when it last looked.
  double stalledFor = -1;
  double lastWatched = 0;
  std::map<std::string, int> screensSeen;
  std::vector<std::string> screensUp;
  int errandTurn = -1;
  std::map<std::string, int> errandsBegun;
  std::map<std::string, int> errandsEnded;
  std::map<std::string, int> errandsPutOff;
  std::map<std::string, int> errandsRefused;
  /// The listings of stores that the sandbox had refused when the monkey last went again for one.
  int storeListingsRefused = 0;
  /// Whether the stall has said that it sold the player all that it sells them, so that buying costs what the shop
  /// beside it asks.
  bool stallSoldOut = false;
  /// Whether the errand under way found so at the stall with fewer coins than the shop asks, and stopped to plan again.
  bool planAgain = false;
  double nextMishap = 0;
  /// How many calls of each kind, by server and type, the sandbox had received at the last mishap.
  std::map<std::pair<int, int>, int> callsAtLastMishap;
  /// The mishap planned last, of those that a call meets, until the next one.
  std::optional<sandbox::Mishap> lastPlanned;
  /// When the vitals were last noted, and the processor time then.
  double vitalsAt = -1;
  double processorAt = 0;
  /// Where the pet stood at home when the monkey began, from where the home's errands can begin.
  std::optional<Vector3> homeSpot;
  /// The tables that stood in the home when the monkey first saw it, which its errand leaves where they are.
  std::optional<std::vector<PlxOID>> startingTables;
  bool mishapsOn = true;
  /// Warnings and errors that the game logged since the last frame, from whatever thread, for the diary.
  std::mutex loggedMutex;
  std::vector<std::string> logged;
  Log::Listener logListener;
};

}  // namespace pelluna
