#pragma once

#include "core/collections/List.h"
#include "protocol/model/PlxOID.h"

namespace pelluna::ButtonSmash {

/// The two-player race. The seats follow the quest's list of joined players: the first is red, the second blue.
class Race {
 public:
  /// A press of either player, so that both screens show the same stars for each.
  static constexpr int kPointsPerPress = 50;

  enum class Side { Red, Blue };
  enum class Result { RedWins, Tie, BlueWins };

  /// One player's running count, as the quest keeps it.
  struct Count {
    PlxOID player;
    PlxOID itemType;
    int quantity = 0;
  };

  struct Outcome {
    int red = 0;
    int blue = 0;
    Result result = Result::Tie;
  };

  /// A player in neither seat presses both buttons, counted as red.
  void Seat(const List<PlxOID>& joined, PlxOID me);
  Side MySide() const { return mySide; }
  /// The players as they were seated, who stay in their seats when one of them leaves.
  const List<PlxOID>& Seats() const { return seats; }
  bool IsSeated() const { return isSeated; }
  /// Whether this screen presses that button.
  bool Presses(Side side) const { return !isSeated || side == mySide; }

  void Press(Side side);
  /// A count of the click type that the quest holds, pushed or answered. The opponent's is their side's. One's own
  /// only raises this side to it: the quest may not hold the latest presses yet, but it does hold those that a board
  /// taken up again could not tell apart from the counts that it took up. Other items change nothing. Returns whether
  /// it changed the board.
  bool OnQuestCount(const Count& count, PlxOID clickType);

  /// The counts that the quest holds already, as for a race that a player takes up again in a new client: both
  /// sides start from them, and a press made meanwhile, which they may not hold yet, is kept. Counts only grow, and
  /// the quest's own count of that press, as it comes, sets this side right should the counts have hidden it.
  void TakeUp(const List<Count>& items, PlxOID clickType);

  int Clicks(Side side) const { return side == Side::Red ? clicks1 : clicks2; }
  int Score(Side side) const { return side == Side::Red ? score1 : score2; }
  /// The local side's score, which the end of the race reports. 0 for a player in neither seat.
  int MyScore() const { return isSeated ? Score(mySide) : 0; }
  int MyClicks() const { return isSeated ? Clicks(mySide) : 0; }
  /// The score of the player in that seat; for no player, the local side's. 0 for a player in neither seat.
  int ScoreOf(PlxOID player) const;

  /// Who leads on this board, by the presses of each side.
  Result Leader() const;
  /// Who won, from the quest's items of the click type; a player without one has 0.
  static Outcome Decide(const List<Count>& items, const List<PlxOID>& joined, PlxOID clickType);

 private:
  List<PlxOID> seats;
  PlxOID myId, opponent;
  Side mySide = Side::Red;
  bool isSeated = false;
  int clicks1 = 0, score1 = 0, clicks2 = 0, score2 = 0;
};

}  // namespace pelluna::ButtonSmash
