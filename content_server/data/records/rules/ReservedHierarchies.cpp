/*
 * Answers whether a dotted name is one of a fixed set of reserved names. The set is a compile-time
 * array, so the check needs no database and keeps no state that changes. The array is searched
 * from front to back and its order has no meaning, so a new name can go anywhere in it. Levels are
 * not derived from one another: a name and its prefix are both reserved only where both are
 * listed.
 */
#include <algorithm>
#include <string_view>

#include "content_server/data/records/objects/ObjectInfo.h"

namespace pelluna::cms {
namespace {

/// The names that the game's rule engine knows by itself.
// clang-format off
constexpr std::string_view kReserved[] = {
    "Start", "Finish", "Fail", "Abort", "Accept", "TooLateToJoin", "TooLateToJoinChildren", "Create", "Complete",
    "Complete.Success", "Complete.Fail", "Complete.Abort", "Complete.Purchase", "Heartbeat", "Active", "Tier",
    "Purchase", "Login", "Logout", "Poke", "EvaluateOnCreate", "This", "Parent", "Location.Yard.Player",
    "Location.Yard.Friend", "Location.Yard.Other", "Sleep", "Location.Home.Player", "Location.Home.Friend",
    "Location.Home.Other", "MergeFormula", "RollupFormula", "ContextFormula", "MergeFormula.REPLICATE",
    "System.Second", "System.Random", "System.Unlock", "DynamicSurprise", "Gift", "SendSummon", "AcceptSummon",
    "RejectSummon", "BlockSummon", "Character.Player.Friend", "Character.Player.Host", "Character.Player.Participant",
    "Character.Player.Any", "Character.Player.Owner", "Message.Request.Friend", "Message.Chat.Emoji",
    "Message.Chat.Button", "Message.Chat.Text", "Message.Request.NPC", "System.Result.Row", "System.Attribute.Count",
    "System.Attribute.Verb", "System.Attribute.Action", "System.Location", "System.Attribute.Time", "Link.Pelluna",
    "Link.Torvane", "Link.Facebook", "Link.Google", "Link.LinkedIn", "Link.Twitter", "Rvl.Pelluna.Register",
    "Rvl.Torvane.Register", "Rvl.Pelluna.Login", "Rvl.Torvane.Login", "Birthday", "Min.Participant.Play",
    "Min.Participant.Start", "CannotJoinAfterStart", "CannotJoinAfterGroupReady", "Timeout.GroupReady", "GroupReady",
    "Timeout.Participant.Start", "Consumable.Quantity", "Consumable.Decay", "Synchronized", "Lock", "Unlock",
    "PlayerID", "TeamID", "QA", "GuestAccount", "Link.Referral", "Transaction.Accept.Trade",
    "Transaction.Complete.Trade", "ContainerLimit", "Transaction.Complete.Recycle", "Counter.Multiplier",
    "Leaderboard.Win", "Leaderboard.Time", "Leaderboard.Rank", "Leaderboard.Votes", "Leaderboard.VoteCount",
    "Game.Bonus", "Game.Spotlight", "Game.Featured", "SocialRequest", "CurrentAvatar", "CurrentBabyAvatar",
    "RegisteredObjectMatch", "ItemState", "AvatarState", "AvatarSpeed", "AvatarSewing", "AvatarNegotiating",
    "AvatarMining", "AvatarBreed", "AvatarSetRarity", "AvatarRarity", "AvatarBabyTask", "AvatarKidTask",
    "AvatarProductType", "AvatarDaycare", "RefreshParentObject", "ChangeStyle", "Store.MaxPurchases", "True", "False",
    "none"};
// clang-format on

}  // namespace

// The whole name has to match, including its case. "Complete" and "Complete.Success" are found
// because each has its own entry, but "complete" and "Location.Home" are not, although
// "Location.Home.Player" is listed. For the same reason "none" matches and "None" does not. An
// empty name gives false.
bool ObjectInfo::IsHarcodedHierarchy(std::string_view name) {
  return std::find(std::begin(kReserved), std::end(kReserved), name) != std::end(kReserved);
}

}  // namespace pelluna::cms
