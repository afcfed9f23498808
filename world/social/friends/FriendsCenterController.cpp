/*
 * Fills a scrolling friend list and keeps it in step with the friend service while the window
 * lives. Enabling the window subscribes to adds, removes and updates, then asks for the active
 * friends; the answer is sorted, filtered and turned into rows keyed by the friend's player id.
 * Later events add, rebuild or drop single rows and refresh the online count. The selected friend
 * is shared state: it decides which row is marked, what the preview panel shows and whom the
 * delete and kick buttons act on.
 */
#include "world/social/friends/FriendsCenterController.h"

#include <algorithm>

#include "client/services/players/OtherPlayerServices.h"
#include "client/services/social/FriendServices.h"
#include "client/services/world/LocationServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/social/PlxPlayerFriend.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/social/friends/FriendPreviewPanelController.h"
#include "world/social/friends/FriendsListEntry.h"
#include "world/social/profiles/ProfileAvatar.h"

namespace pelluna {
namespace {

using Status = PlxFriendStatus;
using Online = PlxOnlineStatus::PlxValue;

// DELETED is the highest status value that still gets a row; AddFriendToList gives it the pending
// template. BLOCKED is left out wherever its value falls.
bool Shown(const Ref<PlxPlayerFriend>& entry) {
  return entry->Status() != Status::BLOCKED && entry->friendStatus <= static_cast<int>(Status::DELETED);
}

/// Whether `a` comes before `b`: a strict order.
bool Before(const Ref<PlxPlayerFriend>& a, const Ref<PlxPlayerFriend>& b) {
  // Status outweighs everything below it: an entry with friendStatus 1 comes before one with 2,
  // even if only the second is online.
  if (a->friendStatus != b->friendStatus) return a->friendStatus < b->friendStatus;
  if (a->friendOnlineStatusValue != b->friendOnlineStatusValue)
    return a->friendOnlineStatusValue > b->friendOnlineStatusValue;
  // An entry with a login date comes before one without, so the last line compares dates only when
  // both have one. With neither, the answer is false both ways, which makes them equal and keeps
  // the order strict, as the sort requires.
  if (a->friendLastLoginDate.has_value() != b->friendLastLoginDate.has_value())
    return a->friendLastLoginDate.has_value();
  return a->friendLastLoginDate && *a->friendLastLoginDate > *b->friendLastLoginDate;
}

}  // namespace

PELLUNA_COMPONENT(FriendsCenterController);

void FriendsCenterController::Describe(Type<FriendsCenterController>& type) {
  using Self = FriendsCenterController;
  type.Field("WorldName", &Self::worldName).Field("introField", &Self::introField);
  type.Field("countDisplay", &Self::countDisplay).Field("previewPanel", &Self::previewPanel);
  type.Field("rows", &Self::rows).Field("profileAvatar", &Self::profileAvatar);
  // The operation names are looked up as text: FriendsListEntry sends
  // "UpdateFriendSelectedDisplay" and "CancelPendingRequest" up from its rows, so a rename has to
  // be made in both places.
  type.Operation("UpdateFriendSelectedDisplay", &Self::UpdateFriendSelectedDisplay);
  type.Operation("CancelPendingRequest", &Self::CancelPendingRequest);
  type.Operation("OnDeletePressed", &Self::OnDeletePressed).Operation("OnKickPressed", &Self::OnKickPressed);
  type.Operation("ListDragEnd", &Self::ListDragEnd);
}

FriendsCenterController::Friends FriendsCenterController::Ordered(Friends friends) {
  // Being stable, the sort leaves entries that tie on status, online value and login date in the
  // order they arrived.
  std::stable_sort(friends.begin(), friends.end(), Before);
  return friends.Where(Shown);
}

void FriendsCenterController::OnEnable() {
  NodeController::OnEnable();
  // Subscribing happens once per lifetime, as friendServices stays set until OnDestroy. Without
  // this check, each time the window was enabled again every friend event would be subscribed to
  // once more. The name, the list request and the profile picture below are renewed on every
  // enable.
  if (!friendServices) {
    friendsListEntryTemplate = Resources::Load<Template>(kFriendRow);
    pendingFriendsListEntryTemplate = Resources::Load<Template>(kPendingRow);
    friendServices = GetSessionContext()->AddService<FriendServices>();
    friendServices->SubscribeToAdds({this, &FriendsCenterController::OnFriendAdded});
    friendServices->SubscribeToRemoves({this, &FriendsCenterController::OnFriendRemoved});
    friendServices->SubscribeToUpdates({this, &FriendsCenterController::OnFriendUpdated});
    const auto session = GetSession();
    const auto instances = PlayerInstancesController::Instance();
    if (session->IAmHome() && instances && instances->otherPlayerServices)
      friendsInHome = instances->otherPlayerServices->GetManagedCollection();
    if (instances) instances->OnPresenceChanged.Add(this, &FriendsCenterController::OnPresenceChanged);
  }
  // The name and number by which friends find the player.
  const auto session = GetSession();
  if (worldName)
    worldName->SetText(String(fmt::format("{} {}", session->GetWorldName().View(), session->GetWorldNameSequence())));
  friendServices->GetActiveFriends().Done(this, &FriendsCenterController::HandleFriendsList);
  if (profileAvatar) profileAvatar->SetData(Ref<IPlayer>(session->Player()), String());
}

void FriendsCenterController::OnDestroy() {
  NodeController::OnDestroy();
  if (friendServices) {
    // These name the same object and methods as the subscriptions in OnEnable. They have to go
    // before friendServices is cleared, or the service could go on calling a destroyed window.
    friendServices->UnSubscribeToAdds({this, &FriendsCenterController::OnFriendAdded});
    friendServices->UnSubscribeToRemoves({this, &FriendsCenterController::OnFriendRemoved});
    friendServices->UnSubscribeToUpdates({this, &FriendsCenterController::OnFriendUpdated});
  }
  if (const auto instances = PlayerInstancesController::Instance()) instances->OnPresenceChanged.RemoveAll(this);
  friendServices = nullptr;
  currentFriendSelected = nullptr;
}

void FriendsCenterController::HandleFriendsList(Friends friends) {
  if (friends && !friends.IsEmpty()) {
    if (introField) introField->SetActive(false);
    for (const auto& entry : Ordered(friends)) {
      // The first entry in list order becomes the selection only if there is none yet, so a list
      // that arrives after a second enable keeps the player's pick.
      if (!currentFriendSelected) currentFriendSelected = entry;
      AddFriendToList(entry);
    }
    // Counts the unfiltered list; ShowCount does its own filtering by status.
    ShowCount(friends);
  }
  // From here on RecountAfterChange may write the count. This is also reached with an empty list,
  // where the null selection then empties the preview panel.
  waitingListRequest = false;
  UpdateFriendSelectedDisplay(currentFriendSelected);
}

void FriendsCenterController::ShowCount(const Friends& friends) {
  int online = 0;
  int total = 0;
  for (const auto& entry : friends) {
    // Only accepted friends count, on both sides of the slash: three with status OK, one of them
    // online, plus one pending request give "1/3".
    if (entry->Status() != Status::OK) continue;
    ++total;
    if (entry->OnlineStatus() == Online::ONLINE) ++online;
  }
  if (countDisplay) countDisplay->SetText(String(fmt::format("{}/{}", online, total)));
}

// A friend who comes on, goes off, accepts or is removed while the window is open changes the count as well as the
// rows; before the first list has been shown there is no count to keep.
void FriendsCenterController::RecountAfterChange() {
  if (!waitingListRequest && friendServices) ShowCount(friendServices->GetManagedCollection());
}

void FriendsCenterController::AddFriendToList(const Ref<PlxPlayerFriend>& entry) {
  // One row per player id. A friend already listed is skipped, so a repeated list answer adds no
  // duplicates, and a changed friend must have the old row removed first.
  if (!entry || HaveObject(entry->friendPlayerId)) return;
  if (introField && introField->IsActiveSelf()) introField->SetActive(false);
  const bool pending = entry->Status() == Status::INVITE_PENDING || entry->Status() == Status::DELETED;
  const Weak<SceneObject> row = Instantiate(pending ? pendingFriendsListEntryTemplate : friendsListEntryTemplate,
                                            rows ? rows : Object(), Keep::Local);
  // New rows go to the bottom, so adding entries in sorted order shows them in that order.
  row->SetAsLastSibling();
  if (const auto shown = row->GetComponent<FriendsListEntry>()) shown->SetData(entry);
  AddObject(entry->friendPlayerId, row);
}

void FriendsCenterController::Select(const Ref<PlxPlayerFriend>& entry, bool selected) {
  if (!entry) return;
  if (const auto row = GetObject(entry->friendPlayerId)) {
    if (const auto shown = row->GetComponent<FriendsListEntry>()) shown->SetSelected(selected);
  }
}

void FriendsCenterController::UpdateFriendSelectedDisplay(Ref<PlxPlayerFriend> entry) {
  // The old mark goes before the new one is set, so picking the same friend again ends with the
  // row marked. A null entry leaves currentFriendSelected as it was; a caller that wants it
  // cleared does so itself, as OnFriendRemoved does.
  Select(currentFriendSelected, false);
  if (entry) {
    currentFriendSelected = entry;
    Select(entry, true);
  }
  if (previewPanel) previewPanel->UpdateFriendSelectedDisplay(entry);
}

void FriendsCenterController::OnFriendAdded(Ref<PlxPlayerFriend> entry, AddContext) {
  AddFriendToList(entry);
  RecountAfterChange();
}

void FriendsCenterController::OnFriendUpdated(Ref<PlxPlayerFriend> old, Ref<PlxPlayerFriend> changed) {
  // The row is rebuilt rather than refilled, because an accepted request needs the other template.
  // Removal comes first, as AddFriendToList would otherwise find the id and do nothing.
  RemoveObject(old->friendPlayerId);
  AddFriendToList(changed);
  RecountAfterChange();
  if (previewPanel && currentFriendSelected && currentFriendSelected->friendPlayerId == changed->friendPlayerId)
    previewPanel->FriendChanged(changed);
  const auto row = GetObject(changed->friendPlayerId);
  if (!row) return;
  // The rebuilt row stands last. A friend who is online moves to the very top, above the sorted
  // order, until the rows are built again.
  if (changed->OnlineStatus() == Online::ONLINE) row->SetAsFirstSibling();
  if (changed->OnlineStatus() == Online::OFFLINE) row->SetAsLastSibling();
}

void FriendsCenterController::OnFriendRemoved(Ref<PlxPlayerFriend> entry) {
  RemoveObject(entry->friendPlayerId);
  // The last row gone leaves the list as a window opened with no friends shows it.
  if (introField && GetObjectsCount() == 0) introField->SetActive(true);
  RecountAfterChange();
  currentFriendSelected = nullptr;
  if (previewPanel) previewPanel->UpdateFriendSelectedDisplay(Ref<PlxPlayerFriend>());
}

void FriendsCenterController::OnPresenceChanged(PlxOID playerId) {
  // The id may belong to a visitor who is no friend; then there is no row and nothing changes.
  if (const auto row = GetObject(playerId)) {
    if (const auto shown = row->GetComponent<FriendsListEntry>()) shown->CheckHouse();
  }
  if (previewPanel && currentFriendSelected && currentFriendSelected->friendPlayerId == playerId)
    previewPanel->ShowKickButton();
}

void FriendsCenterController::OnDeletePressed() {
  // Only asks the service for the removal. The row, the count and the preview change in
  // OnFriendRemoved.
  if (currentFriendSelected) friendServices->TryRemoveDataObject(currentFriendSelected);
}

void FriendsCenterController::CancelPendingRequest(Ref<PlxPlayerFriend> entry) {
  if (entry) friendServices->TryRemoveDataObject(entry);
}

void FriendsCenterController::OnKickPressed() {
  if (currentFriendSelected && GetSession()->IAmHome())
    Object()->GetOrAddComponent<LocationServices>()->KickFromLocation({currentFriendSelected->friendPlayerId});
}

}  // namespace pelluna
