#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/world/PlxSynchronizableObject.h"

#include <map>
#include <optional>

#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "sandbox/domains/quests/Journal.h"

namespace pelluna::sandbox {

// A quest for several players has one instance that they share. Each of them keeps an attempt with the instance's
// id in their own journal; the match says who is in it, in the order in which they joined.

struct Match : PlxTransportObject {
  PlxOID instance;
  PlxOID quest;
  List<PlxOID> players;
  /// Everyone who has ever joined, those who left too, whose results still count.
  List<PlxOID> everyone;
  /// Those who have reported the end of their play.
  List<PlxOID> finished;
  bool started = false;
  /// The seed of the game that both players play alike.
  int seed = 0;
  /// At a party: who plays while the others watch, and what they have shown them.
  PlxOID owner;
  List<Ref<PlxSynchronizableObject>> shared;

  void Fields(Wire& wire) override { wire(instance, quest, players, everyone, finished, started, seed, owner, shared); }
};

/// Seeds fixed for the coming plays of a quest's game, so that a test knows what it deals. A game that has none here
/// gets a seed of its own for each play; one for a single player gets none at all, and its client draws one.
struct FixedSeeds {
  std::map<PlxOID, int> byQuest;
};

/// The quest's fixed seed, if any.
std::optional<int> FixedSeedOf(Sandbox& sandbox, PlxOID quest);

/// None when the instance is not shared.
Ref<Match> MatchOf(Sandbox& sandbox, PlxOID instance);
/// Gives a new attempt of a quest for several players the instance of the first open match, or of a new one.
void ShareMatch(Call& call, const QuestType& quest, Attempt& attempt);
/// Puts the player into the match, unless it is already under way or full: at once, or on accepting when a character
/// asks first, so that one who is asked and declines keeps nobody waiting. Tells the others, and all of them once
/// there are enough: at once for a game that tells no waiting time, and otherwise when the match is full or its time
/// is up, which with too few calls the match off: each who waited is told so and has the instance aborted.
/// Nobody starts a game with a player who is not there: one who has signed out leaves every gathering at once, one
/// whose client has gone leaves it once the client has had its time to come back, and one whose client is away when
/// the game would start leaves it then, each as though they had given the instance up and closed it. One who signs
/// out leaves a game under way that they have not finished in the same way, so that the others hear of it.
void JoinMatch(Call& call, const QuestType& quest, Match& match);
/// Takes the player out of the match, and tells them and the others. Before the start, those left are told that
/// they are too few, unless the game waits for its time.
void LeaveMatch(Call& call, Match& match);
/// One whose client went in the middle of a mini-game for several, such as a race, and who asks for it again, plays
/// on while someone else in it has not ended their play and may still: is signed in, or has a client that may come
/// back. Once all the others have finished, left, or gone for good, nobody plays it with them any more, and no one new
/// joins a game under way: they leave it as though they had given it up and closed it, and the others hear of it, so
/// that they can look for a new game instead of waiting on this one for ever. True when they have left.
bool LeaveIfPlayedOut(Sandbox& sandbox, Match& match, PlxOID player);
/// The client that makes the call has the instance of a match that the player is in in hand, as one has that created
/// or started it, or accepted it before it began. Only such a client is waited for at the end of a play.
void TakeUpMatch(Call& call, PlxOID instance);
/// Pushes to every player of the match, the sender too.
void PushToMatch(Sandbox& sandbox, const Match& match, const Ref<PlxNotificationNotify>& push);
/// A player's attempt of the instance has gone, as a new attempt of the quest replaces it. Until then the match stays
/// readable to them, also after they have closed it, as the end of a game reads the results of all; once nobody who
/// played it holds an attempt of it, the match is forgotten. It is also forgotten once everyone who played it has
/// closed it and none of them is signed in.
void LetGoOfMatch(Sandbox& sandbox, PlxOID instance);
/// Counts the end of a play. When every player still in the match has ended, or has gone from the sandbox without
/// coming back, the instance is completed for all who have ended.
void FinishInMatch(Sandbox& sandbox, Match& match, PlxOID player);
/// The quest items of every player of the match.
List<Ref<PlxPlayerQuestObject>> ItemsOfMatch(Sandbox& sandbox, const Match& match);

/// None when the instance is no party's.
Ref<Match> PartyOf(Sandbox& sandbox, PlxOID instance);
/// The player's attempt of the party that is on now, if they hold one: a guest who waited in line also holds the
/// attempts of the parties before.
Ref<Attempt> AttemptAtPartyOn(Sandbox& sandbox, PlxOID player, PlxOID quest);
/// Gives a new attempt of a party the instance of the party that is on, or of a new one. The player joins it only
/// when accepting it.
void ShareParty(Call& call, const QuestType& quest, Attempt& attempt);
/// A player who wants to breed while another does waits in line with an instance of their own, which every player of
/// the party is given and told of. Asking again gives the same one.
Ref<Attempt> QueueForParty(Call& call, const QuestType& quest, Match& current);
/// Ends the owner's turn: newcomers get the next party, and those watching see this one completed and move on. With
/// nobody in line, everyone at it finds a new party in their lists, which the next to breed takes. Those who were
/// given it in their lists and never came have it taken back.
void HandOverParty(Sandbox& sandbox, Match& party);
/// Joins the party, as its owner when asked and when it has none yet, and tells the others.
void JoinParty(Call& call, Match& party, bool asOwner);
/// Takes the player out of the party. Once its owner has left or finished, newcomers get a party of their own.
void LeaveParty(Call& call, Match& party);
/// A party that is over is forgotten once nobody who was at it, or waited in line with it, holds it open. Those who
/// were then let go of the closed instances of earlier parties that are gone.
void LetGoOfParty(Sandbox& sandbox, PlxOID instance);
/// Takes a player who has signed out, or whose client has gone for good, out of every party that is on or waits in
/// line, as though they had given it up and closed it, and closes for them the parties that are over.
void LeaveParties(Sandbox& sandbox, PlxOID player);
/// Tells every player of the party, the sender too, of an event that its sender broadcast.
void BroadcastToParty(Call& call, const Match& party, const String& event, PlxOID eventObject, int count);
/// What a party's players hear of an event: the cheer is known by the rule event of its own.
PlxOID BroadcastObjectOf(const String& event, PlxOID eventObject);

}  // namespace pelluna::sandbox
