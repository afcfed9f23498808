#pragma once

#include <cstdint>

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/object/Counted.h"
#include "core/text/String.h"

namespace pelluna {

class IScoreData;
class PlxPlayerAvatar;
class PlxQuestAwardElement;
struct GameEndStateObject;

/// All that a running game may ask of whoever runs it. In the client that is the frame, through the game's quest
/// (`QuestHost`); in a game's tests it is `FakeGameHost`, which answers at once. A game reaches it through
/// `GameView::Host()` and needs nothing else of the arcade, the quests, the loader or the session.
class GameHost : public Counted {
 public:
  using Awards = List<Ref<PlxQuestAwardElement>>;

  // The report of a play.

  /// The currency that these points are worth, for a game to show while it runs. 0 when nobody pays for the game.
  virtual int CashForPoints(int points) = 0;
  /// Reports the end of the play, once; later reports send nothing and yield none. Yields the awards that the play
  /// won. Rejected when the report failed.
  virtual Promise<Awards> Report(Ref<IScoreData> score) = 0;
  /// The end screen of a reported play, from which the player replays, pays with a token or leaves.
  virtual void ShowEndScreen(Ref<GameEndStateObject> endState) = 0;
  /// Tells the player that the play could not be reported, and leaves the game.
  virtual void ReportFailed() = 0;
  /// Whether two players play, each on their own machine.
  virtual bool IsMultiplayer() const = 0;

  // Plays and tokens.

  /// The plays left today, this one included; below 1 when it was paid with a token.
  virtual int PlaysLeft() const = 0;
  /// Whether this play is paid with a game token.
  virtual bool IsTokenPlay() const = 0;
  /// How many game tokens the player owns.
  virtual Promise<int> Tokens() = 0;
  /// Loads the game again for another play.
  virtual void Replay() = 0;

  // The way back.

  /// Takes the player back to where the game was started, and onto the seat that the pet left.
  virtual void ReturnToWorld() = 0;

  // Stored switches, such as "soundsEnabled" and "musicEnabled". One that was never set is on.

  virtual bool Switch(const String& name) const = 0;
  virtual void SetSwitch(const String& name, bool on) = 0;

  // The play.

  /// The seed of the play's own generator. The two players of a game for two get the same one; otherwise every play
  /// gets a new one. It stays the same for the whole play.
  virtual int64_t Seed() = 0;
  /// The pet that plays along; none without a signed-in player.
  virtual Ref<PlxPlayerAvatar> Pet() const = 0;
  /// All of the player's pets.
  virtual Promise<List<Ref<PlxPlayerAvatar>>> Pets() = 0;
  /// The text of the game's configuration: the first JSON asset of its quest in the group "Configuration". Rejected
  /// when the quest has none or it cannot be loaded.
  virtual Promise<String> Configuration() { return Promise<String>::Rejected("no configuration"); }
};

}  // namespace pelluna
