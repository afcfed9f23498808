/*
 * Keeps the players' accounts and logins: registering, signing in and out, names, passwords,
 * recovery and the profiles that others see. Accounts and the directory of user names are saved,
 * while logins and the list of lost connections live only as long as the server runs. A request
 * that brings credentials goes through Authenticate, and each change of user name or password goes
 * through SetCredentials, which keeps directory and account in step. A login ends in SignOut,
 * whether the player leaves, is replaced by a newer login or stays away too long after losing the
 * connection.
 */
#include "sandbox/domains/players/Accounts.h"

#include <map>

#include "core/crypto/PasswordHash.h"
#include "core/crypto/SecureRandom.h"
#include "core/diagnostics/Failure.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/account/PlxChangePasswordSvc.h"
#include "protocol/messages/commands/account/PlxFinalizeRegisterPlayerSvc.h"
#include "protocol/messages/commands/account/PlxFinalizeWorldNameSvc.h"
#include "protocol/messages/commands/account/PlxRecoverUserSvc.h"
#include "protocol/messages/commands/account/PlxRegisterPlayerSvc.h"
#include "protocol/messages/commands/account/PlxSuggestNamesSvc.h"
#include "protocol/messages/commands/account/PlxUpdateNameSvc.h"
#include "protocol/messages/commands/account/PlxValidateNameSvc.h"
#include "protocol/messages/commands/friends/PlxSetPlayerFindableSvc.h"
#include "protocol/messages/commands/inventory/PlxSetPlayerAcceptVisitorsSvc.h"
#include "protocol/messages/commands/inventory/PlxSetPlayerTradingAllowedSvc.h"
#include "protocol/messages/commands/parents/PlxDeleteParentChildAccountSvc.h"
#include "protocol/messages/commands/session/PlxHeartbeatSvc.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/messages/commands/session/PlxLogoutSvc.h"
#include "protocol/messages/commands/session/PlxReLoginSvc.h"
#include "protocol/messages/queries/players/PlxGetOtherPlayerDetailsSvc.h"
#include "protocol/messages/queries/players/PlxGetTiersSvc.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/players/PlxPlayerAccount.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "protocol/model/players/PlxTier.h"
#include "protocol/model/world/PlxExitType.h"
#include "protocol/session/PlxSessionStatus.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/places/Homes.h"
#include "sandbox/domains/places/Presence.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/players/Starters.h"
#include "sandbox/domains/social/Friends.h"
#include "sandbox/domains/social/Mail.h"
#include "sandbox/domains/things/Inventory.h"
#include "sandbox/server/Timetable.h"

namespace pelluna::sandbox {
namespace {

using Types = PlxZqObjectTypes;

// Told to the client at login and checked against the idle time that its heartbeats report.
constexpr int kInactivitySeconds = 600;
// Counted for world names and nicknames alike: 40 passes, 41 does not.
constexpr int kLongestName = 40;

// The index from user name to player. AllPlayers walks it too, so a player without an entry here
// can neither sign in nor be found by name or listed.
struct Directory : PlxTransportObject {
  static constexpr const char* kName = "directory";
  Map<String, PlxOID> byUserName;  // in lower case

  void Fields(Wire& wire) override { wire(byUserName); }
};

using Logins = std::map<PlxOID, Ref<Login>>;

/// Players whose client lost its connection, by the monotonic time at which their login ends unless the client has
/// come back. A client tries again every 5 s, six times, before it gives up; a little longer covers its last try.
struct Lost {
  // Six tries 5 s apart take 30 s, which leaves 15 s to spare.
  static constexpr TimeSpan kComingBack = TimeSpan::FromSeconds(45);
  Timetable until;
};

/// Enough of a word filter to show a client's refusals.
bool IsAcceptable(const String& name) {
  // Case does not matter for the refused word, which is also found inside longer words. An empty
  // name passes.
  return name.Length() <= kLongestName && Text::ToLower(name).find("stupid") == std::string::npos;
}

void SetCredentials(Sandbox& sandbox, PlxOID player, const String& userName, const String& password) {
  Require(!userName.IsEmpty() && !password.IsEmpty(), PlxUserAC::USERNAME_INVALID);
  const PlxOID holder = FindPlayer(sandbox, userName);
  // The player may already hold the name himself, as when only the password changes.
  Require(!holder || holder == player, PlxUserAC::USERNAME_NOT_AVAILABLE);
  // This reads the saved account directly and not through AccountOf, which would refuse a new
  // player who has no user name yet.
  Account& account = sandbox.Saved().Of<Account>(player);
  auto& directory = sandbox.Saved().Of<Directory>().byUserName;
  // The old entry must go before the new one is written. If the name stays the same or changes
  // only in case, both have the same key, and the other order would delete the entry just made.
  directory.Remove(Text::ToLower(account.userName));
  directory[Text::ToLower(userName)] = player;
  account.userName = userName;
  const std::string text = password.Str();
  // The work gets copies of the password and the iteration count, so it does not touch the sandbox
  // or the account while it runs.
  account.passwordHash = sandbox.Slowly("hash " + text, [text, iterations = sandbox.GetSettings().passwordIterations] {
    return PasswordHash::Create(text, iterations);
  });
  // An empty result means that no hash was made; the request fails instead of leaving an account
  // that no password opens.
  Require(!account.passwordHash.IsEmpty(), PlxAC::ERR);
}

/// A hash takes a fifth of a second on purpose, which would hold up every other client.
bool Matches(Sandbox& sandbox, const String& given, const String& hash) {
  const std::string password = given.Str(), stored = hash.Str();
  // The slow work hands back text, so the verdict travels as "yes" or an empty string, and
  // whatever is not "yes" counts as a mismatch.
  return sandbox.Slowly("check " + password + "\n" + stored,
                        [password, stored] { return PasswordHash::Verify(password, stored) ? "yes" : ""; }) == "yes";
}

// Turns encrypted credentials into a player or fails, with USER_UNKNOWN for the name and AUTH for
// the password. It does not look at who is signed in: kFinalize and kDeleteAccount compare the
// result with call.player themselves.
PlxOID Authenticate(Sandbox& sandbox, const Ref<PlxEncryptedString>& userName,
                    const Ref<PlxEncryptedString>& password) {
  const PlxOID player = Require(FindPlayer(sandbox, sandbox.Decrypt(userName)), PlxUserAC::USER_UNKNOWN);
  Require(Matches(sandbox, sandbox.Decrypt(password), AccountOf(sandbox, player).passwordHash), PlxAC::AUTH);
  return player;
}

// Ends a login. `signsOut` is true only when the player asked for it, and false when a newer login
// replaces this one or the client was lost. With no login left it still runs the other steps.
void SignOut(Sandbox& sandbox, PlxOID player, bool signsOut) {
  // Otherwise the entry could fall due during a later login of the same player.
  sandbox.Live<Lost>().until.erase(player);
  LeaveWorld(sandbox, player, PlxExitType::LOGOUT);
  // The login is marked and not removed, because the connection holds the same object. LoginOf
  // gives none from here on, so what follows already sees the player as signed out.
  if (const Ref<Login> login = LoginOf(sandbox, player)) login->ended = true;
  AnnounceOnlineStatus(sandbox, player);
  OnSignOut::Run(sandbox, player, signsOut);
}

// The player's own view of his account, for the answers to him alone: it includes the recovery
// key, which DescribeProfile leaves out. The greeting travels under the name of nickname.
Ref<PlxPlayerInfoTO> InfoOf(const Account& account) {
  const auto info = New<PlxPlayerInfoTO>();
  info->tierID = account.tier;
  info->playerName = account.userName;
  info->worldName = account.worldName;
  info->worldNameSequence = account.worldNameSequence;
  info->nickname = account.greeting;
  info->birthDate = account.birthDate;
  info->acceptVisitors = account.acceptVisitors;
  info->tradingAllowed = account.tradingAllowed;
  info->findable = account.findable;
  info->recoveryKey = account.recoveryKey;
  info->verified = info->chatAllowed = true;
  info->qa = account.tester;
  return info;
}

const Handler<PlxLoginSvc> kLogin(
    [](Call& call, auto& request, auto& answer) {
      const PlxOID player = Authenticate(call.sandbox, request.loginID, request.password);
      // A player has one login at a time. The earlier one is ended before the new one takes its
      // place in Logins; afterwards LoginOf would find the new login and SignOut would end that
      // instead.
      if (const Ref<Login> earlier = LoginOf(call.sandbox, player)) {
        // A client that signs in again over the same connection gets no forced logout, since the
        // message would reach the very client that is signing in.
        if (earlier != call.connection.login)
          call.sandbox.Push(player, Notification(PlxNotificationTypes::FORCED_LOGOUT, player));
        SignOut(call.sandbox, player, false);
      }
      const auto login = New<Login>();
      // Two draws are joined into one number, the first above the lower 20 bits: draws of 3 and 5
      // give 3 * 1048576 + 5 = 3145733. The first is widened to 64 bits before the shift, as 40
      // bits do not fit an int.
      const auto secretNumber = [] { return int64_t{SecureRandom::Next(1 << 20)} << 20 | SecureRandom::Next(1 << 20); };
      login->id = PlxOID(4, Types::SESSION, 1, secretNumber());
      login->player = player;
      // Connection and table share one Login object, so an end set through the table is seen by
      // the connection too.
      call.connection.login = call.sandbox.Live<Logins>()[player] = login;
      AccountOf(call.sandbox, player).lastLogin = Clock::UtcNow();
      AnnounceOnlineStatus(call.sandbox, player);

      answer.status = PlxSessionStatus::IN_PROGRESS;
      answer.sessionID = login->id;
      answer.assetDeliveryURL = call.sandbox.Assets().Address();
      answer.player = DescribePlayer(call.sandbox, player);
      answer.playerInfoTO = InfoOf(AccountOf(call.sandbox, player));
      answer.playerInfoTO->dodirDataTO = call.sandbox.Saved().Of<Moderation>(player).notice;
      answer.maxOutfit = 1;
      answer.currentServerTime = Clock::UtcNow();
      answer.clientInactivityTimeout = kInactivitySeconds;
    },
    Access::Anyone);

const Handler<PlxReLoginSvc> kReLogin(
    [](Call& call, auto& request, auto&) {
      const Ref<Login> login = LoginOf(call.sandbox, FindPlayer(call.sandbox, call.sandbox.Decrypt(request.loginName)));
      // Coming back needs a login that has not ended and its session id, but no password. Once
      // kSignOutTheLost has run, this fails with SESSION and the client has to sign in anew.
      Require(login && login->id == request.sessionId, PlxAC::SESSION);
      // The new connection takes over the existing login, so the session id stays valid. The entry
      // in Lost may remain: when it falls due, the tick skips a player who is connected.
      call.connection.login = login;
      ResumePresence(call.sandbox, login->player);
    },
    Access::Anyone);

const Handler<PlxLogoutSvc> kLogout([](Call& call, auto&, auto&) { SignOut(call.sandbox, call.player, true); });

const OnDisconnect kAwaitTheLost([](Sandbox& sandbox, Connection& connection) {
  const Ref<Login> login = connection.login;
  // Only the connection to the user server counts. Nothing is awaited if nobody signed in on it,
  // if the login has already ended, or if the player already has another such connection, as when
  // a client comes back before its old connection is dropped.
  if (connection.kind != ServiceClass::UserServer || !login || login->ended ||
      sandbox.ConnectionOf(login->player, connection.kind))
    return;
  // Another loss before the time is up starts the 45 s again.
  sandbox.Live<Lost>().until.insert_or_assign(login->player, Clock::Monotonic() + Lost::kComingBack);
});

// A client that has not come back by then has given up: its player is signed out, so that friends no longer see him
// on and the games that he waited for go on without him, though he may still sign in anew and finish one under way.
const OnTick kSignOutTheLost([](Sandbox& sandbox) {
  for (const PlxOID player : TakeDue(sandbox.Live<Lost>().until)) {
    // The player may have come back or signed out since the entry was made.
    if (sandbox.ConnectionOf(player, ServiceClass::UserServer) || !LoginOf(sandbox, player)) continue;
    Guarded("signing out a player whose client has gone",
            [&] { sandbox.Transact([&] { SignOut(sandbox, player, false); }); });
  }
});

const Handler<PlxHeartbeatSvc> kHeartbeat(
    [](Call& call, auto& request, auto& answer) {
      // A connection that never signed in may send heartbeats. One that holds a login while the
      // call has no player is told that its session is over.
      Require(call.player || !call.connection.login, PlxAC::SESSION);
      // An idle time of 599 s still passes; 600 s is refused.
      Require(!call.player || request.inactivityTime < kInactivitySeconds, PlxAC::AUTH);
      answer.currentServerTime = Clock::UtcNow();
    },
    Access::Anyone);

const Handler<PlxGetTiersSvc> kGetTiers([](Call& call, auto&,
                                           auto& answer) { answer.tiers = call.GetCatalogue().All(kTiers); },
                                        Access::Anyone);

const Handler<PlxRegisterPlayerSvc> kRegister(
    [](Call& call, auto& request, auto& answer) {
      // The account has to exist with its credentials before AccountOf can return it for the lines
      // below.
      answer.playerId =
          CreateAccount(call.sandbox, call.sandbox.Decrypt(request.username), call.sandbox.Decrypt(request.password));
      Account& account = AccountOf(call.sandbox, answer.playerId);
      account.birthDate = request.birthDate;
      // A newcomer counts as a guest until kFinalize gives him a name and password of his own
      // choice.
      account.guest = true;
      EquipNewcomer(call.sandbox, answer.playerId);
    },
    Access::Anyone);

const Handler<PlxFinalizeRegisterPlayerSvc> kFinalize([](Call& call, auto& request, auto& answer) {
  Sandbox& sandbox = call.sandbox;
  // The old credentials must be those of the player who is signed in, not merely of some account.
  Require(Authenticate(sandbox, request.oldUserName, request.oldPassword) == call.player, PlxAC::PERM);
  SetCredentials(sandbox, call.player, sandbox.Decrypt(request.newUserName), sandbox.Decrypt(request.newPassword));
  Account& account = call.My<Account>();
  account.guest = false;
  // World name and nickname are optional here; what the request leaves out stays as it was.
  if (request.newWorldName) NameWorld(sandbox, call.player, sandbox.Decrypt(request.newWorldName));
  if (request.nickname) account.greeting = sandbox.Decrypt(request.nickname);
  answer.playerInfo = InfoOf(account);
});

const Handler<PlxFinalizeWorldNameSvc> kSetWorldName([](Call& call, auto& request, auto& answer) {
  NameWorld(call.sandbox, call.player, call.sandbox.Decrypt(request.newWorldName));
  answer.playerInfoTO = InfoOf(call.My<Account>());
});

// A state saved before world names had numbers gives each player theirs, in the order of the directory.
const OnStart kNumberWorldNames([](Sandbox& sandbox) {
  for (const PlxOID player : AllPlayers(sandbox)) {
    const Account& account = AccountOf(sandbox, player);
    // A sequence of 0 marks a name without a number, so players who have one are skipped on later
    // starts. The copy keeps the argument apart from the field that NameWorld writes.
    if (account.worldNameSequence == 0) NameWorld(sandbox, player, String(account.worldName));
  }
});

const Handler<PlxValidateNameSvc> kValidateName(
    [](Call&, auto& request, auto& answer) {
      // A refused name is answered with dots in its place, not with an error.
      answer.filterName = IsAcceptable(request.name) ? request.name : String("...");
    },
    Access::Anyone);

const Handler<PlxSuggestNamesSvc> kSuggestNames(
    [](Call& call, auto& request, auto& answer) {
      String name = request.name;
      // The number is put after the requested name, not after the last attempt: if "mia" and
      // "mia2" are taken, the answer is "mia3". A free name comes back unchanged. Nothing is
      // reserved, so the name may be gone by the time it is registered.
      for (int number = 2; FindPlayer(call.sandbox, name); ++number) name = fmt::format("{}{}", request.name, number);
      answer.suggestedNames = {name};
    },
    Access::Anyone);

const Handler<PlxUpdateNameSvc> kUpdateName([](Call& call, auto& request, auto& answer) {
  // Both names have to pass, or neither is changed. An empty one passes and means that this name
  // stays.
  answer.isUpdated = IsAcceptable(request.worldname) && IsAcceptable(request.nickname);
  if (answer.isUpdated && !request.worldname.IsEmpty()) NameWorld(call.sandbox, call.player, request.worldname);
  if (answer.isUpdated && !request.nickname.IsEmpty()) call.My<Account>().greeting = request.nickname;
});

const Handler<PlxChangePasswordSvc> kChangePassword(
    [](Call& call, auto& request, auto&) {
      // The old password stands in for a login, so this works without one. The user name is stored
      // again as typed this time, which may change its case.
      const PlxOID player = Authenticate(call.sandbox, request.userName, request.oldPassword);
      SetCredentials(call.sandbox, player, call.sandbox.Decrypt(request.userName),
                     call.sandbox.Decrypt(request.newPassword));
    },
    Access::Anyone);

const Handler<PlxRecoverUserSvc> kRecover(
    [](Call& call, auto& request, auto& answer) {
      const String key = call.sandbox.Decrypt(request.verificationKey);
      // Recovery keys have no index, so the accounts are searched one by one.
      const auto hasKey = [&](PlxOID player) { return AccountOf(call.sandbox, player).recoveryKey == key; };
      const PlxOID player = Require(AllPlayers(call.sandbox).Find(hasKey), PlxUserAC::USER_UNKNOWN);
      // From now on it is the account of the device that asked.
      answer.loginID = SecureRandom::NewUuid();
      // The account gets a fresh random user name, and the earlier one no longer finds it. The
      // answer is where the client learns the new name, which it needs for its next login.
      SetCredentials(call.sandbox, player, answer.loginID, call.sandbox.Decrypt(request.password));
    },
    Access::Anyone);

const Handler<PlxDeleteParentChildAccountSvc> kDeleteAccount([](Call& call, auto& request, auto& answer) {
  const PlxOID player = Authenticate(call.sandbox, request.childUserName, request.childPassword);
  // Credentials, signed-in player and requested id must all name the same player, so a player can
  // delete only his own account.
  Require(player == call.player && player == request.childID, PlxAC::PERM);
  answer.playerAccount = New<PlxPlayerAccount>();
  answer.playerAccount->playerID = player;
  // The account is forgotten last, because its user name is needed to find the directory entry. An
  // entry left behind would make AllPlayers list a player for whom AccountOf fails, and with it
  // each loop over the accounts.
  EndFriendships(call.sandbox, player);
  call.sandbox.Saved().Of<Directory>().byUserName.Remove(Text::ToLower(call.My<Account>().userName));
  call.sandbox.Saved().Forget(player);
});

const Handler<PlxGetOtherPlayerDetailsSvc> kGetProfile([](Call& call, auto& request, auto& answer) {
  answer.otherPlayerDetails = DescribeProfile(call.sandbox, request.playerID);
});

const Handler<PlxSetPlayerAcceptVisitorsSvc> kSetVisitors([](Call& call, auto& request, auto&) {
  call.My<Account>().acceptVisitors = request.acceptVisitors;
  AnnounceProfile(call.sandbox, call.player);
});

const Handler<PlxSetPlayerTradingAllowedSvc> kSetTrading([](Call& call, auto& request, auto&) {
  call.My<Account>().tradingAllowed = request.allowTrading;
  AnnounceProfile(call.sandbox, call.player);
});

const Handler<PlxSetPlayerFindableSvc> kSetFindable([](Call& call, auto& request, auto&) {
  // Unlike the two settings above, this one is not announced, as ProfilePush does not carry it.
  call.My<Account>().findable = request.findable;
});

}  // namespace

const Section<PlxTier> kTiers("tiers", Types::TIER, [](const Entry& entry, PlxTier& tier) {
  // Both flags follow from the ordinal: 0 is neither paid nor premium, 1 is paid, and 2 or more is
  // both.
  tier.ordinal = entry["ordinal"].Int();
  tier.paid = tier.ordinal > 0;
  tier.premium = tier.ordinal > 1;
  tier.purchaseDiscount = static_cast<int16_t>(entry["discount"].Int());
});

// Shared by DescribePlayer and DescribeProfile, so that a player's own record and his profile show
// the same picture.
void Account::Show(IPlayer& record) const {
  record.backgroundID = background;
  record.imageID = image;
  record.borderID = border;
}

// The list is a copy, so a caller may change the directory while going through it.
List<PlxOID> AllPlayers(Sandbox& sandbox) {
  List<PlxOID> players;
  for (const auto& [name, player] : sandbox.Saved().Of<Directory>().byUserName) players.Add(player);
  return players;
}

// Case does not matter. The result is an empty id if nobody has the name.
PlxOID FindPlayer(Sandbox& sandbox, std::string_view userName) {
  return sandbox.Saved().Of<Directory>().byUserName.Get(Text::ToLower(userName));
}

Account& AccountOf(Sandbox& sandbox, PlxOID player) {
  Account& account = sandbox.Saved().Of<Account>(player);
  // The user name is what makes an account exist: an id that never got one, or whose account was
  // forgotten, fails here with PLAYER_INVALID. The result is a reference into the saved state, so
  // writing to it changes the account.
  Require(!account.userName.IsNone(), PlxUserAC::PLAYER_INVALID);
  return account;
}

// SetCredentials must come first, since AccountOf refuses an account without a user name. If the
// name is taken or empty, it fails before the account is filled in.
PlxOID CreateAccount(Sandbox& sandbox, const String& userName, const String& password) {
  const PlxOID player = sandbox.Saved().NewId(Types::PLAYER);
  SetCredentials(sandbox, player, userName, password);
  AccountOf(sandbox, player).createDate = Clock::UtcNow();
  AccountOf(sandbox, player).recoveryKey = SecureRandom::NewUuid();
  return player;
}

// World names need not be unique; players with the same name, whatever its case, are told apart by
// a number.
void NameWorld(Sandbox& sandbox, PlxOID player, const String& worldName) {
  Account& account = AccountOf(sandbox, player);
  const String name = Text::ToLower(worldName);
  // The name is the same but for its case, so the player keeps his number and only the spelling
  // changes.
  if (account.worldNameSequence != 0 && Text::ToLower(account.worldName) == name) {
    account.worldName = worldName;
    return;
  }
  // The new number is one above the highest in use, and gaps are not filled: if others hold 1 and
  // 3, this player gets 4. The first with a name gets 1, so 0 remains the mark of an account not
  // yet numbered.
  int highest = 0;
  for (const PlxOID other : AllPlayers(sandbox)) {
    const Account& theirs = AccountOf(sandbox, other);
    if (other != player && Text::ToLower(theirs.worldName) == name)
      highest = std::max(highest, theirs.worldNameSequence);
  }
  account.worldName = worldName;
  account.worldNameSequence = highest + 1;
}

Ref<Login> LoginOf(Sandbox& sandbox, PlxOID player) {
  // An ended login stays in the table until the next one replaces it, so it has to be filtered out
  // here. Callers should use this function and not read Logins themselves.
  const Ref<Login> login = sandbox.Live<Logins>()[player];
  return login && !login->ended ? login : nullptr;
}

Ref<PlxPlayer> DescribePlayer(Sandbox& sandbox, PlxOID player) {
  const Account& account = AccountOf(sandbox, player);
  const Pets& pets = sandbox.Saved().Of<Pets>(player);
  const auto record = New<PlxPlayer>();
  record->oid = player;
  record->createDate = account.createDate;
  record->lastLogin = Clock::UtcNow();
  record->isTutorialCompleted = true;
  record->isQA = account.tester;
  record->activePlayerAvatar = WithId(pets.pets, pets.current);
  // A player without a property has no home ids in the record. Otherwise the first property counts
  // as the home.
  if (const auto property = sandbox.Saved().Of<Home>(player).properties.FirstOrDefault()) {
    record->playerMazeID = property->oid;
    record->homeThemeId = property->homeThemeId;
  }
  record->SetWorldName(account.worldName);
  record->SetAcceptVisitors(account.acceptVisitors);
  record->SetTradingAllowed(account.tradingAllowed);
  account.Show(*record);
  return record;
}

Ref<PlxOtherPlayerDetails> DescribeProfile(Sandbox& sandbox, PlxOID player) {
  const Account& account = AccountOf(sandbox, player);
  const Pets& pets = sandbox.Saved().Of<Pets>(player);
  const auto profile = New<PlxOtherPlayerDetails>();
  profile->oid = player;
  profile->playerAvatars.AddRange(pets.pets);
  // While its owner plays, the current pet is being played with now.
  if (LoginOf(sandbox, player)) {
    for (auto& pet : profile->playerAvatars) {
      if (pet->oid != pets.current) continue;
      // The list holds references to the saved pets, so writing the time without a copy would
      // change the saved pet merely because someone looked at the profile.
      pet = Clone(pet);
      pet->lastPlay = Clock::UtcNow();
    }
  }
  profile->playerAvatarCount = pets.pets.Count();
  profile->clothing = sandbox.Saved().Of<Inventory>(player).WornBy(pets.pets);
  profile->currentPlayerAvatarID = pets.current;
  profile->playerFriendCount = FriendsOf(sandbox, player).Count();
  profile->worldName = account.worldName;
  profile->worldNameSequence = account.worldNameSequence;
  profile->tierID = account.tier;
  profile->findable = account.findable;
  profile->acceptVisitors = account.acceptVisitors;
  profile->tradingAllowed = account.tradingAllowed;
  profile->sessionVersion = account.version;
  account.Show(*profile);
  return profile;
}

// Builds the message without sending it or raising the version. The building is none while the
// player is in no building.
Ref<PlxChangePlayerNotify> ProfilePush(Sandbox& sandbox, PlxOID player) {
  const Account& account = AccountOf(sandbox, player);
  const PlxOID building = BuildingOf(sandbox, player);
  return New<PlxChangePlayerNotify>(player, nullptr, building, true, std::nullopt,
                                    sandbox.Saved().Of<Pets>(player).current, building, account.tier, false,
                                    account.acceptVisitors, account.tradingAllowed, account.version);
}

void AnnounceProfile(Sandbox& sandbox, PlxOID player) {
  // The version rises before the push is built, so that the push carries the new number.
  ++AccountOf(sandbox, player).version;
  const Ref<PlxChangePlayerNotify> push = ProfilePush(sandbox, player);
  sandbox.Push(player, push);
  PushToOnlookers(sandbox, player, push);
  for (const PlxOID other : FriendsOf(sandbox, player)) {
    // Friends in the same building have already been told as onlookers and would get the push
    // twice. If the player is in no building, each friend is told here; without the first test,
    // two players who are both nowhere would count as being together.
    if (!BuildingOf(sandbox, player) || BuildingOf(sandbox, other) != BuildingOf(sandbox, player))
      sandbox.Push(other, push);
  }
}

}  // namespace pelluna::sandbox
