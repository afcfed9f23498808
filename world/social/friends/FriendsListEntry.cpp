/*
 * Turns a player's record into one list row: name, picture, last-seen text with a coloured dot,
 * and a mark for being in the home. Either SetData stores its record and passes name and status to
 * DisplayDetails, which measures the time since GetMyDate and has SeenText choose the wording. The
 * text is worked out only then and does not tick on by itself. Clicks are sent up the scene
 * hierarchy by operation name, so the row holds no reference to its list.
 */
#include "world/social/friends/FriendsListEntry.h"

#include <fmt/format.h>

#include <cmath>

#include "client/session/SessionManager.h"
#include "core/time/Clock.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxOtherPlayerDetails.h"
#include "protocol/model/social/PlxPlayerFriend.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/social/profiles/ProfileAvatar.h"

namespace pelluna {
namespace {

constexpr int kDaysToAnswer = 7;
constexpr float kDaysBeforeArchive = 90;

// Amount(2, "hour", " ago") gives "2 hours ago"; 1 and 0 take no "s", so 0 seconds reads "0 second
// ago".
String Amount(int count, const char* unit, const char* after) {
  return String(fmt::format("{} {}{}{}", count, unit, FriendsListEntry::GetAnS(count), after));
}

}  // namespace

PELLUNA_COMPONENT(FriendsListEntry);

void FriendsListEntry::Describe(Type<FriendsListEntry>& type) {
  using Self = FriendsListEntry;
  type.Field("playerIcon", &Self::playerIcon).Field("worldName", &Self::worldName);
  type.Field("onlineStatus", &Self::onlineStatus).Field("inYourHome", &Self::inYourHome);
  type.Field("dateField", &Self::dateField).Field("profileAvatar", &Self::profileAvatar);
  type.Field("selectedMark", &Self::selectedMark);
  type.Operation("OnFriendSelected", &Self::OnFriendSelected).Operation("OnCancelPress", &Self::OnCancelPress);
}

FriendsListEntry::Seen FriendsListEntry::SeenText(int friendStatus, int onlineValue, TimeSpan elapsed) {
  if (friendStatus == static_cast<int>(PlxFriendStatus::INVITE_PENDING)) {
    // The cast drops the part day: 2.9 days after the date, 7 - 2 leaves "5 days until expiry".
    const int daysLeft = kDaysToAnswer - static_cast<int>(elapsed.TotalDays());
    return {Amount(daysLeft, "day", " until expiry"), std::nullopt};
  }
  if (onlineValue == static_cast<int>(PlxOnlineStatus::PlxValue::ONLINE)) return {"On Now", kGreen};
  const auto hours = static_cast<float>(elapsed.TotalHours());
  const auto days = static_cast<float>(elapsed.TotalDays());
  // Exactly 24 hours still reads "24 hours ago"; 24.5 hours falls through to "1 day ago". Below an
  // hour the next smaller unit is tried, so 45 seconds skips minutes and reads "45 seconds ago".
  if (hours <= 24) {
    if (hours >= 1) return {Amount(static_cast<int>(std::floor(hours)), "hour", " ago"), kYellow};
    const int minutes = static_cast<int>(elapsed.TotalMinutes());
    if (minutes >= 1) return {Amount(minutes, "minute", " ago"), kYellow};
    return {Amount(static_cast<int>(elapsed.TotalSeconds()), "second", " ago"), kYellow};
  }
  if (days > 1 && days <= kDaysBeforeArchive) return {Amount(static_cast<int>(std::floor(days)), "day", " ago"), kRed};
  // Reached past 90 days, and also when no date is known: GetMyDate then returns the earliest
  // date, which makes the elapsed time huge.
  return {"Archived", kGrey, true};
}

void FriendsListEntry::SetData(const Ref<PlxPlayerFriend>& dataObj) {
  // Stored before DisplayDetails and CheckHouse run, as both read the date or the id from the
  // member and not from an argument.
  friend_ = dataObj;
  DisplayDetails(dataObj->friendName, dataObj->friendStatus, dataObj->friendOnlineStatusValue);
  if (profileAvatar) profileAvatar->SetData(Ref<IPlayer>(dataObj), String());
  CheckHouse();
}

void FriendsListEntry::SetData(const Ref<PlxOtherPlayerDetails>& dataObj) {
  otherPlayer = dataObj;
  DisplayDetails(dataObj->worldName, 0, 0);
  if (profileAvatar) profileAvatar->SetData(Ref<IPlayer>(dataObj), String());
  CheckHouse();
}

void FriendsListEntry::DisplayDetails(const String& userName, int friendStatus, int friendOnlineStatusValue) {
  if (worldName) worldName->SetText(userName);
  const Seen seen = SeenText(friendStatus, friendOnlineStatusValue, Clock::Now() - GetMyDate());
  if (seen.dot) UpdateOnlineStatus(*seen.dot);
  if (!dateField) return;
  dateField->SetText(seen.text);
  if (seen.greyText) dateField->SetColor(kGrey);
}

void FriendsListEntry::CheckHouse() {
  // Away from home the mark is left untouched, neither shown nor hidden.
  if (!inYourHome || !GetSession() || !GetSession()->IAmHome()) return;
  // A row filled from PlxOtherPlayerDetails alone has no friend_, so at home its mark is switched
  // off.
  const bool present = friend_ && PlayerInstancesController::GetPlayerController(friend_->friendPlayerId);
  inYourHome->Object()->SetActive(present);
}

DateTime FriendsListEntry::GetMyDate() const {
  // The other player's record wins if both are set; its date is the last play of the current pet,
  // not a login.
  if (otherPlayer) {
    const auto pet = otherPlayer->GetCurrentPlayerAvatar();
    return pet && pet->lastPlay ? *pet->lastPlay : DateTime::MinValue();
  }
  return friend_ && friend_->friendLastLoginDate ? *friend_->friendLastLoginDate : DateTime::MinValue();
}

void FriendsListEntry::UpdateOnlineStatus(Color which) {
  if (onlineStatus) onlineStatus->SetColor(which);
}

void FriendsListEntry::SetSelected(bool selected) {
  if (selectedMark) selectedMark->SetActive(selected);
}

void FriendsListEntry::OnFriendSelected() {
  if (friend_) Object()->SendUp("UpdateFriendSelectedDisplay", friend_);
  if (otherPlayer) Object()->SendUp("UpdateFriendSelectedDisplay", otherPlayer);
}

// FriendsCenterController ignores a null friend here, so a row without one cancels nothing there.
void FriendsListEntry::OnCancelPress() { Object()->SendUp("CancelPendingRequest", friend_); }

}  // namespace pelluna
