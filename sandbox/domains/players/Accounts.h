#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/messages/world/pushes/PlxChangePlayerNotify.h"
#include "protocol/model/players/IPlayer.h"
#include "protocol/model/players/PlxOtherPlayerDetails.h"
#include "protocol/model/players/PlxPlayer.h"
#include "sandbox/server/Handler.h"

namespace pelluna {

class PlxTier;

}  // namespace pelluna

namespace pelluna::sandbox {

extern const Section<PlxTier> kTiers;

/// Who a player is.
struct Account : PlxTransportObject {
  static constexpr const char* kName = "account";
  String userName;
  String passwordHash;
  String worldName;
  /// Tells apart the players who share a world name: 1 for the first to take it. 0 in a state saved before numbers.
  int worldNameSequence = 0;
  String greeting;
  PlxOID tier;
  std::optional<DateTime> birthDate;
  std::optional<DateTime> createDate;
  bool acceptVisitors = true;
  bool tradingAllowed = true;
  bool findable = true;
  /// Moves the account to another device.
  String recoveryKey;
  PlxOID background;
  PlxOID image;
  PlxOID border;
  /// Rises with every change that other players have to fetch.
  int64_t version = 1;
  /// Registered from the login screen and not yet made an account of the player's own.
  bool guest = false;
  /// When the player last signed in, which their friends' lists tell.
  std::optional<DateTime> lastLogin;
  /// A tester's account: the client offers it a free camera for pictures, and its daycare stays are short.
  bool tester = false;

  /// Gives a record that stands for the player their profile picture.
  void Show(IPlayer& record) const;

  void Fields(Wire& wire) override {
    wire(userName, passwordHash, worldName, greeting, tier, birthDate, createDate, acceptVisitors, tradingAllowed,
         background, image, border, version, findable, recoveryKey, worldNameSequence, guest, lastLogin, tester);
  }
};

List<PlxOID> AllPlayers(Sandbox& sandbox);
/// Ignores case. None when there is no such account.
PlxOID FindPlayer(Sandbox& sandbox, std::string_view userName);
/// Refuses the call when there is no such player.
Account& AccountOf(Sandbox& sandbox, PlxOID player);
/// A player with nothing but an account. Refuses a name that is taken.
PlxOID CreateAccount(Sandbox& sandbox, const String& userName, const String& password);
/// Gives the player the world name and the next number of that name, unless it is theirs already. Ignores case.
void NameWorld(Sandbox& sandbox, PlxOID player, const String& worldName);
/// None while the player is signed out.
Ref<Login> LoginOf(Sandbox& sandbox, PlxOID player);

Ref<PlxPlayer> DescribePlayer(Sandbox& sandbox, PlxOID player);
Ref<PlxOtherPlayerDetails> DescribeProfile(Sandbox& sandbox, PlxOID player);
Ref<PlxChangePlayerNotify> ProfilePush(Sandbox& sandbox, PlxOID player);
/// Tells the player, their friends and whoever can see them that their current pet or a flag has changed.
void AnnounceProfile(Sandbox& sandbox, PlxOID player);

}  // namespace pelluna::sandbox
