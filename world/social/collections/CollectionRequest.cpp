/*
 * Builds the list of friends who can be asked and keeps the day's count of requests in step with
 * it. Initialize fetches the requests already sent, counts today's and then fetches the friends,
 * and HandleFriendsList makes rows for those not yet asked today. A press on a row goes through
 * its parent controller to OnSendSocialInvite, which sends, raises the count and disables the rows
 * once the maximum is reached. Disabling the list clears the rows and the count, ready for another
 * Initialize.
 */
#include "world/social/collections/CollectionRequest.h"

#include "client/services/social/FriendServices.h"
#include "client/session/SessionContext.h"
#include "core/time/Clock.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/social/PlxFriendStatus.h"
#include "protocol/model/social/PlxOnlineStatus.h"
#include "protocol/model/social/PlxPlayerFriend.h"
#include "protocol/model/social/PlxPlayerSocialRequest.h"
#include "world/quests/collections/CollectionQuestController.h"

namespace pelluna {
namespace {

// The creation time is made local before it is cut to a date, so a request counts by the device's
// day. One without a date does not count as today's.
bool IsToday(const std::optional<DateTime>& created) {
  if (!created) return false;
  const DateTime day = Clock::ToLocal(*created).Date();
  return day == Clock::Today();
}

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

PELLUNA_COMPONENT(CollectionRequest);
PELLUNA_COMPONENT(CollectionSocialRequestFriend);

void CollectionRequest::Describe(Type<CollectionRequest>& type) {
  using Self = CollectionRequest;
  type.Field("socialRequestCountField", &Self::socialRequestCountField).Field("listRect", &Self::listRect);
  type.Field("emptyNote", &Self::emptyNote);
  type.Field("maxSocialRequestAmount", &Self::maxSocialRequestAmount);
}

void CollectionRequest::Start() {
  NodeController::Start();
  friendsListEntryTemplate = Resources::Load<Template>(kRow);
}

void CollectionRequest::Initialize(const Weak<CollectionQuestController>& collection) {
  questController = collection;
  if (emptyNote) emptyNote->SetActive(false);
  friendServices = GetSessionContext()->AddService<FriendServices>();
  if (!questController) return;
  questController->GetSocialRequests().Done(this, [this](const Requests& sent) {
    existingPlayerSocialRequests = sent ? sent.Clone() : Requests::Create();
    for (const auto& request : existingPlayerSocialRequests) {
      if (IsToday(request->createDate)) ++socialRequestCount;
    }
    // The friends are fetched only now because HandleFriendsList filters them by the requests
    // stored above; without those, a friend already asked today would get a row again.
    if (friendServices)
      friendServices->GetActiveFriends().Done(this, [this](const Friends& all) { HandleFriendsList(all); });
    RefreshRequestCount();
  });
}

Ref<PlxPlayerSocialRequest> CollectionRequest::GetRequestByPlayerFriendIdToday(PlxOID playerFriendID) const {
  if (!existingPlayerSocialRequests) return nullptr;
  return existingPlayerSocialRequests.Find(
      [&](const auto& request) { return request->friendID == playerFriendID && IsToday(request->createDate); });
}

void CollectionRequest::HandleFriendsList(Friends friends) {
  if (!friends || friends.IsEmpty()) return ShowEmptyNote();
  List<Ref<PlxPlayerFriend>> sorted = friends.Clone();
  // Newest first; those never seen after the others.
  sorted.SortBy([](const Ref<PlxPlayerFriend>& entry) {
    // The sort is ascending, so the ticks are negated: logins at ticks 200 and 100 become -200 and
    // -100, which puts the later one first. A missing date takes the largest value and so goes
    // last.
    return entry->friendLastLoginDate ? -entry->friendLastLoginDate->Ticks() : std::numeric_limits<int64_t>::max();
  });
  for (const auto& entry : sorted) {
    // Friends whose status is not OK are left out, as are those asked today; a request from
    // yesterday does not hold a friend back.
    if (entry->Status() == PlxFriendStatus::OK && !GetRequestByPlayerFriendIdToday(entry->friendPlayerId))
      AddFriendToList(entry);
  }
  // Must follow the loop, since it disables only rows that are already in the list.
  CheckIfMaxReached();
  ShowEmptyNote();
}

void CollectionRequest::ShowEmptyNote() {
  if (emptyNote) emptyNote->SetActive(GetObjectsCount() == 0);
}

void CollectionRequest::AddFriendToList(const Ref<PlxPlayerFriend>& entry) {
  // Rows are keyed by the friend's player id, so a friend who comes twice gets one row.
  if (HaveObject(entry->friendPlayerId)) return;
  if (!friendsListEntryTemplate) friendsListEntryTemplate = Resources::Load<Template>(kRow);
  const auto row = pelluna::Instantiate(friendsListEntryTemplate, listRect ? listRect : Object(), Keep::Local);
  const auto shown = row ? row->GetComponent<CollectionSocialRequestFriend>() : nullptr;
  if (!shown) return;
  shown->SetPlayerFriend(entry);
  shown->SetParentController(this);
  AddObject(entry->friendPlayerId, row);
}

bool CollectionRequest::CheckIfMaxReached() {
  // With the default maximum of 4, a count of 3 leaves the buttons alone and a count of 4 disables
  // them.
  if (socialRequestCount < maxSocialRequestAmount) return false;
  for (const auto& row : GetObjects()) {
    if (const auto shown = row ? row->GetComponent<CollectionSocialRequestFriend>() : nullptr) shown->Disable();
  }
  return true;
}

void CollectionRequest::RefreshRequestCount() {
  if (socialRequestCountField)
    socialRequestCountField->SetText(fmt::format("{} / {}", socialRequestCount, maxSocialRequestAmount));
}

Promise<bool> CollectionRequest::OnSendSocialInvite(PlxOID playerFriendID) {
  if (CheckIfMaxReached() || !questController) co_return false;
  // The list may be destroyed while the send is awaited, so this weak handle is checked before any
  // member is touched. The result is still true then, because the request has been made.
  const Weak<CollectionRequest> self = this;
  co_await questController->SendSocialRequest(playerFriendID);
  if (!self) co_return true;
  ++socialRequestCount;
  RefreshRequestCount();
  CheckIfMaxReached();
  co_return true;
}

void CollectionRequest::OnDisable() {
  // Initialize adds to this count instead of setting it, so without the reset today's requests
  // would be counted twice when the list is opened again.
  socialRequestCount = 0;
  friendServices = nullptr;
  ClearObjectCollection();
  if (emptyNote) emptyNote->SetActive(false);
}

void CollectionSocialRequestFriend::Describe(Type<CollectionSocialRequestFriend>& type) {
  using Self = CollectionSocialRequestFriend;
  type.Field("onlineStatus", &Self::onlineStatus).Field("dateField", &Self::dateField);
  type.Field("friendName", &Self::friendName).Field("askButton", &Self::askButton);
  type.Operation("OnSendSocialRequest", &Self::OnSendSocialRequest);
}

void CollectionSocialRequestFriend::SetPlayerFriend(const Ref<PlxPlayerFriend>& entry) {
  playerFriend = entry;
  if (friendName) friendName->SetText(entry->friendName);
  DisplayDetails(0, entry->friendLastLoginDate, entry->friendOnlineStatusValue);
}

void CollectionSocialRequestFriend::DisplayDetails(int, std::optional<DateTime> friendLastLoginDate,
                                                   int friendOnlineStatusValue) {
  if (!friendLastLoginDate) return;
  const int days = (Clock::Today() - Clock::ToLocal(*friendLastLoginDate)).Days();
  const auto show = [this](Color color, const String& text) {
    if (onlineStatus) onlineStatus->SetColor(color);
    if (dateField) dateField->SetText(text);
  };
  const String date = Clock::ToLocal(*friendLastLoginDate).ToString("dd/MM/yyyy");
  if (friendOnlineStatusValue == static_cast<int>(PlxOnlineStatus::PlxValue::ONLINE)) return show(kGreen, "Online");
  // Someone not online is placed by the days since the last login: 5 gives yellow and the date, 6
  // to 90 give red and the date, and 91 or more give grey and "Archived" in place of the date.
  if (days < 6) return show(kYellow, date);
  if (days < 91) return show(kRed, date);
  show(kGrey, "Archived");
}

Promise<> CollectionSocialRequestFriend::OnSendSocialRequest() {
  if (!askButton || !askButton->IsActive() || !playerFriend) co_return;
  // Comes before the wait, so that a second press cannot send another request while the first is
  // under way.
  Disable();
  const auto list = ParentController().As<CollectionRequest>();
  if (!list) co_return;
  const Weak<CollectionSocialRequestFriend> self = this;
  const bool sent = co_await list->OnSendSocialInvite(playerFriend->friendPlayerId);
  if (!self || !sent) co_return;
  if (askButton) askButton->SetActive(false);
  socialRequestSent = true;
}

void CollectionSocialRequestFriend::Disable() {
  if (const auto button = askButton ? askButton->GetComponent<Button>() : nullptr) button->SetInteractable(false);
}

}  // namespace pelluna
